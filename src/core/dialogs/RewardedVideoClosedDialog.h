#pragma once

#include "core/dialogs/DialogManager.h"

namespace Tessarune::Dialogs {

/// The reward that the player missed.
enum class DialogState { Hint = 0, Brush = 1, Picture = 2 };

/// Offers to watch a rewarded video again after it was closed early. Whoever shows it sets its actions first.
/// Its right-hand button closes it by itself: bind that to OnRightButtonClickDontHideWithoutSound.
class RewardedVideoClosedDialog : public DialogManager {
public:
    Action onVideoComplete;
    Action onVideoNotLoaded;

    // The message for each state. Any may be empty.
    Handle<SceneObject> hintsState;
    Handle<SceneObject> brushesState;
    Handle<SceneObject> picturesState;

    void SetDialogState(DialogState dialogState);
    void ShowDialog() override;

private:
    void WatchAgain();
};

}  // namespace Tessarune::Dialogs
