#pragma once

#include "engine/scene/Component.h"

namespace Tessarune::Coloring {

class FinishCommunityDialog;
class PreviewManager;
class Recorder;
class ShareBubble;

/// How something that the player started on the finish screen ended.
enum class FinishOutcome { Saved, NotSaved, Published, NotPublished };

/// Answers the finish screen's save and share buttons. What they start runs on the root object, so that neither Back
/// nor Home cuts it short, and its end is told by the one rule of Tell.
class FinishShares : public Component {
public:
    Handle<PreviewManager> preview;
    Handle<Recorder> recorder;
    Handle<ShareBubble> shareBubble;

    /// The one rule for where the player learns how a save, a share or a publication ended. The publication dialog,
    /// while it is open, says it in its own toast, beside the picture that was published; anything else is said by
    /// the game's one notice, on whatever screen the player is on, once no cover hides it.
    static void Tell(FinishOutcome outcome, const Handle<FinishCommunityDialog>& askedIn = {});
    static void TellSave(bool saved) { Tell(saved ? FinishOutcome::Saved : FinishOutcome::NotSaved); }

    void OnSaveImageClick();
    void OnSaveVideoClick();
    void OnShareClick();
    void OnShareImageButtonClick();
    void OnShareVideoButtonClick();
    void OnShareToTikTokClick();

private:
    static Routine ShareImage(Handle<PreviewManager> preview);
    static Routine ShareVideo(Handle<Recorder> recorder, bool toTikTok);
};

}  // namespace Tessarune::Coloring
