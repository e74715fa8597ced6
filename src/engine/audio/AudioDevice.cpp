/*
 * Plays one streamed track and a set of decoded effects through the functions that MixerLibrary
 * finds. Open loads that library, starts SDL's audio and opens the mixer, in that order, and
 * creates a device only if all three succeed, so the other methods use the mixer without checking
 * for it. A track is loaded anew for each play, while effects stay in a map by clip name until the
 * device goes.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/MixerLibrary.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/SharedLibrary.h"

namespace Tessarune {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// About 23 ms of sound at 44100 frames a second.
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 16;
constexpr int kAllChannels = -1;
constexpr int kAnyGroup = -1;

/// Open whenever a device is.
const MixerLibrary& Mixer() {
    return MixerLibrary::Get();
}

// MIX_MAX_VOLUME is 128, so 0.5 gives 64. The clamp matters below zero too, where the mixer would
// take the call as a question and change nothing.
int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

std::string FileOf(const AudioClip& clip) {
    return AssetPath("audio") / (clip.name + ".ogg");
}

void ReportFailure(const AudioClip& clip) {
    Log::Warning("[Audio] Cannot play {}: {}", clip.name, SDL_GetError());
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a screenful of its own complaints before SDL tries its next driver. The line that
/// matters reaches the log anyway, through SDL's error.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    try {
        static const SharedLibrary alsa("libasound.so.2");
        if (const auto setHandler = alsa.TryFind<int (*)(Handler)>("snd_lib_error_set_handler")) {
            setHandler(IgnoreAlsaMessage);
        }
    } catch (const std::exception&) {
        // A system without ALSA has nothing to quieten.
    }
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    try {
        MixerLibrary::Get();
    } catch (const std::exception& error) {
        Log::Warning("[Audio] No sound device, running silently: {}", error.what());
        return nullptr;
    }
    // Has to come before SDL starts its audio, since that is when the drivers are tried.
    QuietenAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mixer().Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0) {
        Mixer().Mix_AllocateChannels(kEffectChannels);
        return std::unique_ptr<AudioDevice>(new AudioDevice);
    }
    Log::Warning("[Audio] No sound device, running silently: {}", SDL_GetError());
    // SDL counts the starts of a subsystem, so only one that succeeded is paired with a quit.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

AudioDevice::~AudioDevice() {
    // Sounds must be freed while the mixer is open. Left to the members' own destructors, they
    // would go after Mix_CloseAudio.
    _track.reset();
    _effects.clear();
    Mixer().Mix_CloseAudio();
    Mixer().Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::PlayTrack(const AudioClip& clip) {
    // The new file is loaded before the old track is freed. If loading fails the old track is gone
    // all the same. The 1 below plays the track once through.
    _track.reset(Mixer().Mix_LoadMUS(FileOf(clip).c_str()));
    if (_track && Mixer().Mix_PlayMusic(_track.get(), 1) == 0) return true;
    ReportFailure(clip);
    return false;
}

void AudioDevice::StopTrack() {
    // Freeing the music also halts it.
    _track.reset();
}

bool AudioDevice::IsTrackPlaying() const {
    return Mixer().Mix_PlayingMusic() != 0;
}

void AudioDevice::PlayEffect(const AudioClip& clip, float volume) {
    // The lookup adds an empty slot for a new name, so a file is read on the first request only,
    // whether or not it loads.
    const auto [entry, isNew] = _effects.try_emplace(clip.name);
    auto& effect = entry->second;
    if (isNew) {
        effect.reset(Mixer().Mix_LoadWAV(FileOf(clip).c_str()));
        if (!effect) ReportFailure(clip);
    }
    // Negative when all 16 channels are busy; the new effect is then dropped and none is cut off.
    const int channel = Mixer().Mix_GroupAvailable(kAnyGroup);
    if (!effect || channel < 0) return;
    // A channel keeps the volume of its last effect, so it is set anew before each play.
    Mixer().Mix_Volume(channel, MixerVolume(volume));
    Mixer().Mix_PlayChannel(channel, effect.get(), 0);
}

void AudioDevice::StopEffects() {
    Mixer().Mix_HaltChannel(kAllChannels);
}

void AudioDevice::SetVolume(float volume) {
    // The master volume scales the effect channels but not the music, hence two calls. An effect
    // at 0.5 under a volume of 0.5 is heard at a quarter.
    Mixer().Mix_VolumeMusic(MixerVolume(volume));
    Mixer().Mix_MasterVolume(MixerVolume(volume));
}

void AudioDevice::SetPaused(bool paused) {
    if (paused) {
        Mixer().Mix_PauseMusic();
        Mixer().Mix_Pause(kAllChannels);
    } else {
        Mixer().Mix_ResumeMusic();
        Mixer().Mix_Resume(kAllChannels);
    }
}

void AudioDevice::Free::operator()(Mix_Chunk* effect) const {
    Mixer().Mix_FreeChunk(effect);
}

void AudioDevice::Free::operator()(Mix_Music* track) const {
    Mixer().Mix_FreeMusic(track);
}

}  // namespace Tessarune
