#pragma once

#include "engine/ui/Graphic.h"

namespace Tessarune::Dialogs {

/// The base of every modal window. A dialog is shown by activating its object, and keeps its state between showings.
class DialogManager : public Component {
public:
    /// Dims what is behind the dialog. May be empty.
    Handle<Graphic> backImage;
    /// What the confirming button does.
    Event<> onRightButtonClick;

    bool isActive() const { return _isActive; }

    void OnCreated() override;

    /// A dialog that is about to hide opens anew; one that is shown stays as it is.
    virtual void ShowDialog();
    /// Clicks and hides. Silent when the dialog is not shown.
    virtual void CloseDialog();
    /// After a moment, and without a sound.
    virtual void HideDialog();
    void CloseDialogInstantly();

    virtual void OnRightButtonCLick();
    void OnRightButtonClickDontHide();
    void OnRightButtonClickDontHideWithoutSound() { onRightButtonClick(); }
    void OnRightButtonClickWithoutSound();

    void PlayClick();

protected:
    /// For a dialog that opens with an animation of its own.
    void SetIsActive(bool active) { _isActive = active; }

private:
    Routine HideAfterDelay();

    Color _initColor;
    RoutineHandle _pendingHide;
    bool _isActive = false;
};

}  // namespace Tessarune::Dialogs
