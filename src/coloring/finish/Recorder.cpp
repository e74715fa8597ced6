/*
 * Drives the device's screen recorder and copies the finished video to the gallery. _isRecording
 * pairs starts with stops, so a repeated call of either does nothing, and pausing or resuming has
 * no effect outside a recording. A save may be asked for while the show is still being recorded:
 * its routine waits until the recording has stopped and the device has finished the file.
 */
#include "coloring/finish/Recorder.h"

#include "coloring/finish/FinishShares.h"
#include "coloring/picture/GallerySave.h"
#include "core/GameManager.h"
#include "core/dialogs/SystemSettingsDialog.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "engine/base/Application.h"
#include "engine/base/Strings.h"
#include "platform/Device.h"

namespace Tessarune::Coloring {
namespace {

constexpr std::string_view TAG = "[Recorder] ";

Platform::ScreenRecorder& rec() {
    return *Platform::GetDevice().recorder;
}

}  // namespace

void Recorder::OnStart() {
    // The recorder is given the bare name, without folder or extension, of the same path where
    // saves and shares later look for the video.
    _fileName = Pathes::GetPathToShareVideo().stem().string();
}

void Recorder::OnDestroyed() {
    rec().Dispose();
}

void Recorder::StartRecording() {
    if (std::exchange(_isRecording, true)) return;
    Log::Info("{}Start Recording", TAG);
    rec().SetMicrophoneEnabled(false);
    rec().Start(_fileName);
}

void Recorder::StopRecording() {
    if (!std::exchange(_isRecording, false)) return;
    Log::Info("{}Stop Recording", TAG);
    rec().Stop();
}

void Recorder::PauseRecording() {
    if (!_isRecording) return;
    Log::Info("{}Pause Recording", TAG);
    rec().Pause();
}

void Recorder::ResumeRecording() {
    if (!_isRecording) return;
    Log::Info("{}Resume Recording", TAG);
    rec().Resume();
}

// The device is asked as well, because the flag drops in StopRecording while the file may still be
// in the making.
bool Recorder::IsVideoComing(const Handle<Recorder>& recorder) {
    return (recorder && recorder->_isRecording) || rec().IsFinishing();
}

void Recorder::SaveVideoToDevice() {
    GameManager::Instance->StartRoutine(SaveVideoToDevice_Co(Handle<Recorder>(this)));
}

// Static, with a handle that may become empty during the wait; past that point it serves just to
// reach the settings dialog.
Routine Recorder::SaveVideoToDevice_Co(Handle<Recorder> self) {
    co_await Seconds(GallerySave::kDelay);
    while (IsVideoComing(self)) co_await NextFrame();
    Platform::Gallery& gallery = *Platform::GetDevice().gallery;
    const bool isGranted = gallery.HasWritePermission(Platform::MediaType::Video);
    Log::Warning("{}Has permission to save Video on device? - {}", TAG, BoolText(isGranted));

    const Path video = Pathes::GetPathToShareVideo();
    if (!Files::Exists(video)) {
        Log::Warning("{}Video file not exists - {}", TAG, video.string());
        FinishShares::TellSave(false);
    } else if (GameSessionData::isFirstSaveFileOnDevice || isGranted) {
        Log::Warning("{}Save Video To Device", TAG);
        gallery.SaveVideo(video, GetApplication().productName, GallerySave::FileNameForNow("mp4"),
                          *GameManager::Instance, [](bool success, const Path& path) {
                              Log::Info("{}Video save result: {} {}", TAG, BoolText(success), path.string());
                              FinishShares::TellSave(success);
                          });
        // Cleared without regard to the result, so from the next save on the permission is
        // required even if this one failed.
        GameSessionData::isFirstSaveFileOnDevice = false;
    } else {
        // The dialog goes with the scene, but the failure is told either way.
        if (self && self->systemSettingsDialog) self->systemSettingsDialog->ShowDialog();
        FinishShares::TellSave(false);
    }
}

}  // namespace Tessarune::Coloring
