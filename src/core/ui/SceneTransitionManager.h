#pragma once

#include "engine/ui/CanvasGroup.h"

namespace Tessarune::Common {

/// The cover that hides scene changes and announces adverts. It blocks input from the start of its fade in to the end
/// of its fade out. Its object needs a CanvasGroup. Scenes reach it through CommonUiManager.
class SceneTransitionManager : public Component {
public:
    /// The notice that an advert follows.
    Handle<SceneObject> loadAd;

    /// From the start of a fade in until a fade out starts.
    bool isActive() const { return _isActive; }
    /// Until a fade out has ended.
    bool isSeen() const { return _isActive || (_canvasGroup && _canvasGroup->alpha() > 0); }

    /// Runs the action once the cover is opaque, or with an advert once the notice could be read. If the cover is
    /// already active the action runs at once. When the action fails after a wait, the failure is logged and the
    /// cover fades out.
    void ShowImageAndDoAction(bool withAd, Action action);
    void ShowImageImmediate();

    void HideImage(Action onHidden = {});
    /// Stops a running fade too, and with it the action that waited for its end.
    void HideImageImmediate();

    /// A failure of the action is logged.
    Routine SetDelayAndDoAction(float delay, Action action);

    void OnCreated() override { _canvasGroup = object().Get<CanvasGroup>(); }
    void OnStart() override { HideImageImmediate(); }

private:
    void AnnounceAdThen(Action action);
    /// The music is resumed after a failure if the advert's notice paused it.
    void RunUnderCover(const Action& action, bool hasPausedMusic);

    Handle<CanvasGroup> _canvasGroup;
    bool _isActive = false;
};

}  // namespace Tessarune::Common
