#pragma once

#include "core/dialogs/DialogManager.h"
#include "core/ui/SceneExit.h"
#include "engine/scene/Component.h"
#include "engine/storage/Files.h"

namespace Tessarune {
class Label;
}

namespace Tessarune::Coloring {

class GeneralColoringManager;

/// Leaves the colouring scene for the menu: it saves the work, then brings up the cover and, when one is due, an ad.
/// Every other way out of the picture, a next picture or a closed window, goes through LeaveOnceSaved too, so that
/// work that could not be saved is never left without a question.
class BackButton : public Component, public SceneExit {
public:
    /// Without it nothing is saved.
    Handle<GeneralColoringManager> coloringManager;
    /// Shown in place of leaving when the work could not be saved. Without it the scene is left all the same.
    Handle<Dialogs::DialogManager> notSavedDialog;
    /// Its explanation, which says whether the device is full or the folder cannot be written.
    Handle<Label> notSavedText;
    Event<> onBackButtonClickOnColoring;

    void OnBackButtonClick() override;
    /// Saves the work and runs `leave`; when the work could not be saved, asks first, and the question's Leave runs it.
    void LeaveOnceSaved(Action leave);
    /// For a request to close the window: false when it asked the player. A second request while that question
    /// stands means it, and gives true.
    bool MayCloseWindow();
    /// The question's Leave: goes where the player was going, with whatever the last save that worked has kept.
    void LeaveWithoutSaving();

private:
    void Ask(const FileError& failure, Action leave);
    void Leave();

    Action _pendingLeave;
    bool _isAskingOnClose = false;
};

}  // namespace Tessarune::Coloring
