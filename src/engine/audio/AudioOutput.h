#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"

namespace Tessarune {

class AudioDevice;

/// All the game's sound: one track at a time and effects over it, under one volume and one pause. It lives as long as
/// the engine. Without a device it keeps the same state in silence, and a track plays until it is stopped.
///
/// The sound card opens on a thread of its own, as that can take a tenth of a second that the first frames need more.
/// Until it is open the output keeps its state in silence, as without a device, and hands it on when it is: the track
/// then starts from its beginning. Effects asked for before that are not heard.
class AudioOutput : public Owner {
public:
    /// Raised for each effect that starts, with its own volume.
    Event<const AudioClip&, float> onEffectPlayed;

    explicit AudioOutput(bool usesDevice);
    ~AudioOutput();

    /// Waits for the sound card, if it is still opening.
    bool HasDevice();

    /// Takes the sound card once it is open; the engine calls it at the start of each frame.
    void TakeOpenedDevice();

    float volume() const { return _volume; }
    void SetVolume(float volume);

    /// While paused the track holds its place and new effects are dropped.
    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool paused);

    /// The engine's own pause, for while the app is in the background.
    void SetInBackground(bool isInBackground);

    /// Replaces the current track. An empty clip only stops it.
    void PlayTrack(const AudioClip& clip);
    void StopTrack();
    /// True for a paused track too.
    bool IsTrackPlaying() const;
    const AudioClip& track() const { return _track; }

    void PlayEffect(const AudioClip& clip, float volume);
    void StopEffects();

private:
    struct Opening;

    void TakeDevice(std::unique_ptr<AudioDevice> device);
    void FinishOpening();
    void ApplyToDevice();

    std::unique_ptr<Opening> _opening;
    std::unique_ptr<AudioDevice> _device;
    AudioClip _track;
    bool _isTrackOnDevice = false;
    float _volume = 1;
    bool _isPaused = false;
    bool _isInBackground = false;
};

AudioOutput& GetAudio();

}  // namespace Tessarune
