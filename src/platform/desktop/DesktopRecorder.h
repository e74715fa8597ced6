#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Owner.h"
#include "platform/ScreenRecorder.h"

namespace Tessarune::Platform {

class VideoWriter;

/// Reads the renderer's screen at the end of each frame that the video has a use for. Images are placed by game
/// time, so the video plays at true speed however slowly they were drawn; while the encoder is behind, they are
/// skipped rather than waited for. An ad banner is cut off, since the video is the player's to share.
/// The destructor waits for a video that is being finished.
class DesktopRecorder final : public ScreenRecorder {
public:
    DesktopRecorder() = default;
    ~DesktopRecorder() override;

    /// The video has no sound either way.
    void SetMicrophoneEnabled(bool) override {}

    void Start(std::string_view fileName) override;
    void Stop() override;
    void Pause() override { _isPaused = true; }
    void Resume() override { _isPaused = false; }
    bool IsFinishing() const override;
    void Dispose() override;

private:
    int CurrentFrameNumber() const;
    void OnFrameEnd();
    void CaptureIfChanged();

    std::shared_ptr<VideoWriter> _writer;
    /// Lives from Start to Stop, and holds the subscription to the renderer.
    std::optional<Owner> _recording;
    bool _isPaused = false;
    /// Of the screen's height, from the top.
    float _recordedShare = 1;
    double _seconds = 0;
    int _capturedFrameNumber = -1;
    std::optional<std::uint64_t> _capturedVersion;
};

}  // namespace Tessarune::Platform
