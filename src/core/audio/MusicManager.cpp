/*
 * Starts a randomly picked clip whenever music is meant to play and no track is running, so one
 * track follows another without a playlist position. `_isMusicPlaying` holds that intent, not the
 * state of the output, and both the switch and the pause requests write it. Fades run as tweens on
 * the shared output, which is paused only once a fade out has ended.
 */
#include "core/audio/MusicManager.h"

#include "core/utils/RandomPick.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Strings.h"
#include "engine/tween/Tween.h"

namespace Tessarune::Core {
namespace {

constexpr std::string_view TAG = "[Audio] ";
constexpr float kFadeOutSeconds = 2;
constexpr float kFadeInSeconds = 3;

}  // namespace

void MusicManager::PlayMusicClipIfNeeded() {
    if (NeedPlayingMusic()) SetClipAndPlay();
}

void MusicManager::ToggleMusic(bool musicOn) {
    if (musicOn) {
        SetClipAndPlay();
    } else {
        // While this flag is set, OnUpdate answers a stopped track by starting the next one.
        _isMusicPlaying = false;
        GetAudio().StopTrack();
    }
}

void MusicManager::SetClipAndPlay() {
    if (config->musicClips.empty()) return;
    _isMusicPlaying = true;
    SetRandomNotCurrentClip();
}

void MusicManager::SetRandomNotCurrentClip() {
    // A list of one track yields nothing here; with no current clip, the next frame picks that track again.
    const AudioClip* next = RandomPick(config->musicClips, [this](const AudioClip& c) { return c != _currentClip; });
    _currentClip = next ? *next : AudioClip{};
    Log::Info("{}Play new music clip and Play.", TAG);
    GetAudio().PlayTrack(_currentClip);
}

void MusicManager::SetPauseMusic(bool pause, float delay) {
    Log::Info("{}Set pause music - {}", TAG, BoolText(pause));
    // With the music switched off, a resume still brings the sound back but starts no track.
    _isMusicPlaying = !pause && config->musicOn;
    DoFadeAudio(pause ? kFadeOutSeconds : kFadeInSeconds, pause ? 0 : 1, pause, delay);
}

void MusicManager::DoFadeAudio(float duration, float endVolume, bool isPause, float delay) {
    // Compared with the last request, since the output itself pauses only at the end of its fade.
    if (std::exchange(_isPauseRequested, isPause) == isPause) return;
    AudioOutput& output = GetAudio();
    // An opposite fade may still be running or waiting out its delay; its completion would apply
    // the older pause state.
    KillTweens(output);
    // Unpaused before the fade, not at its end, so that the rising volume is heard.
    if (!isPause) output.SetPaused(false);
    Tween::To(
        output, [&output] { return output.volume(); }, [&output](float volume) { output.SetVolume(volume); }, endVolume,
        duration)
        .SetDelay(delay)
        .OnComplete([&output, isPause] { output.SetPaused(isPause); });
}

void MusicManager::OnUpdate() {
    if (_isMusicPlaying && !_isAppPaused && !GetAudio().IsTrackPlaying()) SetClipAndPlay();
}

}  // namespace Tessarune::Core
