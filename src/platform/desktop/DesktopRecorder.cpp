#include "platform/desktop/DesktopRecorder.h"

#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Screen.h"
#include "engine/base/Workers.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "platform/Presenters.h"
#include "platform/desktop/VideoEncoder.h"
#include "platform/desktop/VideoWriter.h"

namespace Tessarune::Platform {
namespace {

// At 60 frames a second every other frame falls exactly on a frame of the video; rounding must not decide which.
constexpr double kFrameSlack = 0.25;

float ShareAboveBanner() {
    const auto* ads = GetStage().FindActive<AdPresenter>();
    return ads ? 1 - ads->CoveredHeightInPixels() / GetScreen().size().y : 1;
}

Image TopOf(Image image, float share) {
    image.height = static_cast<int>(static_cast<float>(image.height) * share);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    return image;
}

}  // namespace

DesktopRecorder::~DesktopRecorder() {
    Dispose();
    if (_writer) _writer->WaitUntilDone();
}

void DesktopRecorder::Start(std::string_view fileName) {
    const Path file = GetApplication().dataFolder / fmt::format("{}.mp4", Files::SafeName(fileName));
    // An earlier video that is still being finished would otherwise appear after its removal.
    if (_writer) _writer->Abandon();
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) Log::Error("[Recorder] Cannot remove {}: {}", file.string(), error.message());

    _writer = std::make_shared<VideoWriter>(file);
    _isPaused = false;
    _recordedShare = ShareAboveBanner();
    _seconds = 0;
    _capturedFrameNumber = -1;
    _capturedVersion.reset();
    GetRenderer().onFrameEnd.Add(_recording.emplace(), [this] { OnFrameEnd(); });
}

void DesktopRecorder::Stop() {
    if (!_recording) return;
    _recording.reset();
    // The video ends on what the player saw last, even if the encoder was behind.
    if (!_isPaused) CaptureIfChanged();
    _writer->Finish(CurrentFrameNumber() + 1);
    // This makes the rest of the encoding count as the engine's pending work.
    GetWorkers().Submit([writer = _writer] { writer->WaitUntilDone(); });
}

bool DesktopRecorder::IsFinishing() const {
    return !_recording && _writer && !_writer->IsDone();
}

void DesktopRecorder::Dispose() {
    if (!_recording) return;
    _recording.reset();
    _writer->Abandon();
    _writer.reset();
}

int DesktopRecorder::CurrentFrameNumber() const {
    return static_cast<int>(_seconds * VideoEncoder::kFramesPerSecond + kFrameSlack);
}

void DesktopRecorder::OnFrameEnd() {
    if (_isPaused) return;
    if (_capturedVersion) _seconds += DeltaTime();
    if (CurrentFrameNumber() > _capturedFrameNumber && _writer->HasRoom()) CaptureIfChanged();
}

void DesktopRecorder::CaptureIfChanged() {
    Renderer& renderer = GetRenderer();
    if (_capturedVersion == renderer.ScreenVersion()) return;
    _capturedFrameNumber = CurrentFrameNumber();
    _writer->Add(TopOf(renderer.ReadScreen(), _recordedShare), _capturedFrameNumber);
    _capturedVersion = renderer.ScreenVersion();
    // A backlog counts as the engine's pending work. Real time ignores that; a stepped clock waits, and loses no frame.
    if (!_writer->HasRoom()) GetWorkers().Submit([writer = _writer] { writer->WaitForRoom(); });
}

}  // namespace Tessarune::Platform
