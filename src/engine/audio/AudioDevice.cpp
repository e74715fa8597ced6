#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace Tessarune {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 16;
constexpr int kAllChannels = -1;
constexpr int kAnyGroup = -1;

int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

std::string FileOf(const AudioClip& clip) {
    return AssetPath("audio") / (clip.name + ".ogg");
}

void ReportFailure(const AudioClip& clip) {
    Log::Warning("[Audio] Cannot play {}: {}", clip.name, SDL_GetError());
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0) {
        Mix_AllocateChannels(kEffectChannels);
        return std::unique_ptr<AudioDevice>(new AudioDevice);
    }
    Log::Warning("[Audio] No sound device, running silently: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

AudioDevice::~AudioDevice() {
    _track.reset();
    _effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::PlayTrack(const AudioClip& clip) {
    _track.reset(Mix_LoadMUS(FileOf(clip).c_str()));
    if (_track && Mix_PlayMusic(_track.get(), 1) == 0) return true;
    ReportFailure(clip);
    return false;
}

void AudioDevice::StopTrack() {
    _track.reset();
}

bool AudioDevice::IsTrackPlaying() const {
    return Mix_PlayingMusic() != 0;
}

void AudioDevice::PlayEffect(const AudioClip& clip, float volume) {
    const auto [entry, isNew] = _effects.try_emplace(clip.name);
    auto& effect = entry->second;
    if (isNew) {
        effect.reset(Mix_LoadWAV(FileOf(clip).c_str()));
        if (!effect) ReportFailure(clip);
    }
    const int channel = Mix_GroupAvailable(kAnyGroup);
    if (!effect || channel < 0) return;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, effect.get(), 0);
}

void AudioDevice::StopEffects() {
    Mix_HaltChannel(kAllChannels);
}

void AudioDevice::SetVolume(float volume) {
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_MasterVolume(MixerVolume(volume));
}

void AudioDevice::SetPaused(bool paused) {
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(kAllChannels);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(kAllChannels);
    }
}

void AudioDevice::Free::operator()(Mix_Chunk* effect) const {
    Mix_FreeChunk(effect);
}

void AudioDevice::Free::operator()(Mix_Music* track) const {
    Mix_FreeMusic(track);
}

}  // namespace Tessarune
