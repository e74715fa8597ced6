#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tessarune::Dialogs {
class SystemSettingsDialog;
}

namespace Tessarune::Coloring {

/// Has the device record the finish show, and saves that video to the gallery. Keep its object active for the whole
/// scene: a recording goes on when the finish screen hides, and is dropped when this component goes.
class Recorder : public Component {
public:
    Handle<Dialogs::SystemSettingsDialog> systemSettingsDialog;

    Event<> OnVideoSavedSuccess;
    Event<> OnVideoSavedFailed;

    bool isRecording() const { return _isRecording; }

    void StartRecording();
    void StopRecording();
    void PauseRecording();
    void ResumeRecording();

    /// Ends when the video file is complete or has failed.
    Routine WaitForVideo();
    /// Ends in one of the two events.
    void SaveVideoToDevice();

    void OnStart() override;
    void OnDestroyed() override;

private:
    Routine SaveVideoToDevice_Co();

    std::string _fileName;
    bool _isRecording = false;
};

}  // namespace Tessarune::Coloring
