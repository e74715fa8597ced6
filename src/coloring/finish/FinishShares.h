#pragma once

#include "engine/scene/Component.h"

namespace Tessarune::Coloring {

class FinishImageNotification;
class PreviewManager;
class Recorder;
class ShareBubble;

/// Answers the finish screen's save and share buttons. What they start runs on the root object, so that neither Back
/// nor Home cuts it short. It sits on the finish screen's object.
class FinishShares : public Component {
public:
    Handle<PreviewManager> preview;
    Handle<Recorder> recorder;
    Handle<ShareBubble> shareBubble;
    Handle<FinishImageNotification> finishImageNotification;

    void OnSaveImageClick();
    void OnSaveVideoClick();
    void OnShareClick();
    void OnShareImageButtonClick();
    void OnShareVideoButtonClick();
    void OnShareToTikTokClick();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    static Routine ShareImage(Handle<PreviewManager> preview, Handle<FinishShares> self);
    static Routine ShareVideo(Handle<Recorder> recorder, Handle<FinishShares> self, bool toTikTok);
    void OnSaveSuccess() { AnnounceSave(true); }
    void OnSaveFailed() { AnnounceSave(false); }
    void AnnounceSave(bool success);
};

}  // namespace Tessarune::Coloring
