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

    bool isRecording() const { return _isRecording; }

    void StartRecording();
    void StopRecording();
    void PauseRecording();
    void ResumeRecording();

    /// Whether the video is still being recorded or finished; once the scene, and `recorder` with it, has gone, only
    /// the finishing remains.
    static bool IsVideoComing(const Handle<Recorder>& recorder);
    /// How it ended is told as FinishShares::Tell has it, after Back or Home too.
    void SaveVideoToDevice();

    void OnStart() override;
    void OnDestroyed() override;

private:
    /// On the root object, so that a video still being finished when the player leaves the scene is saved all the same.
    static Routine SaveVideoToDevice_Co(Handle<Recorder> self);

    std::string _fileName;
    bool _isRecording = false;
};

}  // namespace Tessarune::Coloring
