#pragma once

#include "core/config/AudioConfig.h"
#include "engine/scene/Component.h"

namespace Tessarune::Core {

/// Keeps the background music going, track after track, and fades all sound out and in around adverts. It lives on
/// the root object.
class MusicManager : public Component {
public:
    Handle<AudioConfig> config;

    const AudioClip& currentClip() const { return _currentClip; }
    /// Music is meant to play: whenever nothing does, the next track starts.
    bool isMusicPlaying() const { return _isMusicPlaying; }
    bool NeedPlayingMusic() const { return config->musicOn && !_isMusicPlaying; }

    void PlayMusicClipIfNeeded();
    /// Follows the switch, which the caller has flipped. Switching on always starts a new track.
    void ToggleMusic(bool musicOn);
    void SetClipAndPlay();
    void SetRandomNotCurrentClip();

    /// Acts on the whole output, effects included. Of overlapping requests the last one holds.
    void SetPauseMusic(bool pause, float delay);
    void DoFadeAudio(float duration, float endVolume, bool isPause, float delay);

    void OnUpdate() override;
    void OnAppPause(bool paused) override { _isAppPaused = paused; }

private:
    AudioClip _currentClip;
    bool _isMusicPlaying = false;
    bool _isAppPaused = false;
    bool _isPauseRequested = false;
};

}  // namespace Tessarune::Core
