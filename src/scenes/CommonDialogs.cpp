/*
 * Builds small dialogs, each by the same steps: AddDialog makes the hidden frame and its card, the
 * content is added from top to bottom, and AddDialogButtons closes the card with two buttons. The
 * left button is bound to closing inside AddDialogButtons, and each builder binds the right one
 * that comes back. The dialogs belong to the canvas they are added to; the builders return
 * references into it.
 */
#include "scenes/CommonDialogs.h"

namespace Tessarune::Scenes {
namespace {

using namespace Dialogs;
using namespace Theme;
using namespace Widgets;
using Core::UIObjectType;

const DialogButtonText kCancel{"Cancel", "Dialogs/Cancel"};

// Returns the inner preview image, not the frame around it, so that the dialog can put a picture
// there.
UiImage& AddModePreview(SceneObject& row, std::string name, std::string_view term) {
    // Half of what the card's side margins and the gap between the columns leave: (1200 - 2 * 88 -
    // 24) / 2 = 500. The gap must match the spacing of the "Previews" row.
    constexpr float kSide = (kDialogWidth - 2 * kSpaceXl - kSpaceS) / 2;
    SceneObject& column = AddColumn(row, std::move(name)).object();
    UiImage& frame = AddImage(column, "Frame", kLavenderPale, kRadiusSmall);
    LayoutOf(frame.object()).SetPreferredSize(Vec2(kSide));
    AddIcon(frame.object(), "Empty", "image", kViolet);
    AddLabel(column, "Mode", Translate(term), kCaption);
    return AddImage(frame.object(), "Preview", kWhite, kRadiusSmall)
        .SetFit(UiImage::Fit::Cover)
        .SetOutline(kLavender, 4);
}

}  // namespace

Button& AddDialogButtons(SceneObject& card, DialogManager& dialog, const DialogButtonText& left,
                         const DialogButtonText& right) {
    LinearLayout& row = AddRow(card, "Buttons");
    row.sharesEqually = true;
    row.padding.top = kSpaceS;
    const auto add = [&row](const DialogButtonText& text, ButtonStyle style) -> Button& {
        // The object's name comes from the text's name, so a caller can find a button again by a
        // path such as "Buttons/Never".
        Button& button = AddButton(row.object(), text.name, Translate(text.term), style, text.icon);
        button.rect().roles.layout->padding = Insets::Sides(kSpaceM);
        return button;
    };
    // Added first to stand on the left. A caller that wants something other than closing must
    // clear this handler before adding its own.
    add(left, ButtonStyle::Secondary).onClick.Add(dialog, &DialogManager::CloseDialog);
    return add(right, ButtonStyle::Primary);
}

RestartDialog& BuildRestartDialog(SceneObject& canvas) {
    // Both parts are references, so the const covers only the pair: the dialog and card can still
    // be changed, and the dialog can be returned.
    const auto [dialog, card] = AddDialog<RestartDialog>(canvas, "RestartDialog", UIObjectType::Dialog_Restart);
    AddNotice(card, "Notice", "refresh", Translate("Dialogs/Restart/Title"), Translate("Dialogs/Restart/Text"));
    AddDialogButtons(card, dialog, kCancel, {"Restart", "Dialogs/Restart/Confirm"})
        .onClick.Add(dialog, &DialogManager::OnRightButtonCLick);
    return dialog;
}

SystemSettingsDialog& BuildSystemSettingsDialog(SceneObject& canvas) {
    const auto [dialog, card] =
        AddDialog<SystemSettingsDialog>(canvas, "SystemSettingsDialog", UIObjectType::Dialog_SystemSettings);
    AddNotice(card, "Notice", "photo_library", Translate("Dialogs/SystemSettings/Title"),
              Translate("Dialogs/SystemSettings/Text"));
    AddDialogButtons(card, dialog, kCancel, {"GoToSettings", "Dialogs/SystemSettings/Confirm"})
        .onClick.Add(dialog, &SystemSettingsDialog::OnGoToSettingsClick);
    return dialog;
}

SaveProgressDialog& BuildSaveProgressDialog(SceneObject& canvas) {
    // With the kind None, AddDialog adds no NativeBackObjectUI, so there is no back key entry to
    // look up on this dialog.
    const auto [dialog, card] = AddDialog<SaveProgressDialog>(canvas, "SaveProgressDialog", UIObjectType::None);
    AddParagraph(card, "Title", Translate("Dialogs/SaveProgress/Title"), kTitle);
    SceneObject& previews = AddRow(card, "Previews", kSpaceS).object();
    dialog.previewByNumbers = AddModePreview(previews, "ByNumbers", "Dialogs/SaveProgress/ByNumbers");
    dialog.previewFreeMode = AddModePreview(previews, "FreeMode", "Dialogs/SaveProgress/FreeMode");
    AddDialogButtons(card, dialog, kCancel, {"Save", "Dialogs/SaveProgress/Confirm"})
        .onClick.Add(dialog, &DialogManager::OnRightButtonCLick);
    return dialog;
}

}  // namespace Tessarune::Scenes
