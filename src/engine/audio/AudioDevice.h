#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the mixer library chose the name.

namespace Tessarune {

/// The sound card: one streamed track and short effects over it. AudioOutput owns it. Volumes are from 0 to 1.
class AudioDevice {
public:
    /// Null, with a line in the log, on a machine without sound.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    /// False, with a line in the log, when the clip cannot be played.
    bool PlayTrack(const AudioClip& clip);
    void StopTrack();
    bool IsTrackPlaying() const;

    void PlayEffect(const AudioClip& clip, float volume);
    void StopEffects();

    void SetVolume(float volume);
    void SetPaused(bool paused);

private:
    struct Free {
        void operator()(Mix_Chunk* effect) const;
        void operator()(_Mix_Music* track) const;
    };

    AudioDevice() = default;

    std::unique_ptr<_Mix_Music, Free> _track;
    /// Decoded on first use; null for one that failed, so that it is reported once.
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> _effects;
};

}  // namespace Tessarune
