#pragma once

#include <string_view>

namespace Tessarune::Platform {

/// Records the screen, in game time, to an MP4 file in the data folder. The file exists only when it is complete,
/// so a failed recording shows as a missing file.
class ScreenRecorder {
public:
    virtual ~ScreenRecorder() = default;

    virtual void SetMicrophoneEnabled(bool enabled) = 0;

    /// Removes the earlier video of this name, given without folder and extension, and starts to record.
    virtual void Start(std::string_view fileName) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;

    /// True from Stop until the file is there or has failed. Wait for it to end before using the file.
    virtual bool IsFinishing() const = 0;

    /// Drops a running recording; a stopped one is still finished. The recorder can be started again.
    virtual void Dispose() = 0;
};

}  // namespace Tessarune::Platform
