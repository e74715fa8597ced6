#pragma once

#include "core/dialogs/SaveProgressDialog.h"
#include "core/dialogs/SimpleDialogs.h"
#include "core/dialogs/SystemSettingsDialog.h"
#include "core/ui/NativeBackObjectUI.h"
#include "scenes/Widgets.h"

/// What every dialog is made of, and the small dialogs that a scene adds to a canvas of its own.
namespace Tessarune::Scenes {

template <class Dialog>
struct DialogParts {
    Dialog& dialog;
    /// Stacks its children. A Widgets::AddNotice makes the head.
    SceneObject& card;
};

/// A hidden dialog with an empty card. The back key closes it, unless its kind is None.
template <class Dialog>
DialogParts<Dialog> AddDialog(SceneObject& canvas, std::string name, Core::UIObjectType kind,
                              float width = Theme::kDialogWidth) {
    const Widgets::DialogFrame frame = Widgets::AddDialogFrame(canvas, std::move(name), width);
    auto& dialog = frame.root.Add<Dialog>();
    dialog.backImage = frame.backImage;
    if (kind != Core::UIObjectType::None) frame.root.Add<Core::NativeBackObjectUI>(kind);
    return {dialog, frame.card};
}

struct DialogButtonText {
    std::string name;
    /// A term to translate.
    std::string term;
    std::string icon;
};

/// The foot of a dialog: on the left a button that closes it, on the right the main action, which is returned unbound.
Button& AddDialogButtons(SceneObject& card, Dialogs::DialogManager& dialog, const DialogButtonText& left,
                         const DialogButtonText& right);

/// "RestartDialog", with "Cancel" and "Restart". Add what restarts the picture to its `onRightButtonClick`.
Dialogs::RestartDialog& BuildRestartDialog(SceneObject& canvas);

/// "SystemSettingsDialog", with "Cancel" and "GoToSettings".
Dialogs::SystemSettingsDialog& BuildSystemSettingsDialog(SceneObject& canvas);

/// "SaveProgressDialog", with "Cancel" and "Save", which raises its `onRightButtonClick`.
Dialogs::SaveProgressDialog& BuildSaveProgressDialog(SceneObject& canvas);

}  // namespace Tessarune::Scenes
