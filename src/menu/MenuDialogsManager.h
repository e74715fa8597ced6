#pragma once

#include "engine/scene/Component.h"
#include "menu/gallery/ImageCellModel.h"

namespace Tessarune::Dialogs {
class CommunityDialog;
class FeedbackDialog;
}  // namespace Tessarune::Dialogs

namespace Tessarune::Menu {

/// The menu's own dialogs and prompts. It lives with the menu scene; a second one destroys its object.
class MenuDialogsManager : public Component {
public:
    static inline Handle<MenuDialogsManager> Instance;

    Handle<Dialogs::CommunityDialog> communityDialog;
    /// May be empty.
    Handle<Dialogs::FeedbackDialog> feedbackDialog;
    /// Seconds of the bare menu, without a dialog, a panel or the cover, and not in the background.
    float timeToShowFeedbackDialog = 10;

    void SetInstance();

    /// Shows a community picture; the action opens it for colouring.
    void OpenCommunityDialog(const ImageCellModelPtr& model, Action onColoringClick);

    /// Starts the countdown to the feedback dialog if that is due; under the splash, when the splash ends.
    void EnableFeedbackTimerIfCan();
    void CheckingFeedbackTimer();
    /// Asks for the store's own rating card, but not in the first menu of a run.
    void ShowRateUsNativeDialog();

    void OnCreated() override { SetInstance(); }
    void OnStart() override;
    void OnUpdate() override { CheckingFeedbackTimer(); }

private:
    Routine EnableFeedbackTimerOnceLoaded();
    void StartFeedbackTimer();

    float _timeToShowFeedback = 0;
    bool _isFeedbackTimerEnabled = false;
};

}  // namespace Tessarune::Menu
