/*
 * Builds the dialogs that several scenes share, all on one canvas. Each local builder gets a
 * dialog component and its card from AddDialog, fills the card with notices and buttons, and
 * stores in the component the parts that it needs later. Where a dialog has several messages or
 * stages, all of them are built up front as separate objects, so a change of state needs no new
 * objects. BuildSharedDialogs then puts every dialog into its field of the CommonUiManager.
 */
#include "scenes/start/SharedDialogs.h"

#include "core/dialogs/DownloadingBundleDialog.h"
#include "core/dialogs/ExitDialog.h"
#include "core/dialogs/RewardedVideoClosedDialog.h"
#include "core/dialogs/RewardedVideoNotLoaded.h"
#include "core/dialogs/StorageNoticeDialog.h"
#include "scenes/CommonDialogs.h"
#include "scenes/RatingDialogs.h"
#include "scenes/menu/MenuHeader.h"

namespace Tessarune::Scenes {
namespace {

using namespace Dialogs;
using namespace Theme;
using namespace Widgets;
using Core::UIObjectType;

// Holds a translation key and not a translated text, so the constant does not depend on when the
// translations are loaded.
const DialogButtonText kNotNow{"Cancel", "Dialogs/NotNow"};
const DialogButtonText kRetry{"Retry", "Dialogs/Retry"};

// Returns the CanvasGroup instead of the column, so that the dialog can control a whole stage
// through one component. Callers get back to the stage with object().
CanvasGroup& AddStage(SceneObject& card, std::string name) {
    return AddColumn(card, std::move(name), kSpaceM).object().Add<CanvasGroup>();
}

// Progress is shown three ways: by the icon that fills up, by the bar and by the percentage. The
// dialog gets a reference to each of them, while the rest of the stage is fixed.
void AddLoadingStage(SceneObject& card, DownloadingBundleDialog& dialog) {
    constexpr float kBarHeight = 36;
    constexpr float kEmptyIconAlpha = 0.25f;

    dialog.loadingStage = AddStage(card, "Loading");
    SceneObject& stage = dialog.loadingStage->object();
    const Notice notice =
        AddNotice(stage, "Notice", "palette", Translate("Dialogs/Download/Title"), Translate("Dialogs/Download/Text"));
    // The pale icon stands for the part still to come. The strong copy laid over it shows the part
    // already done.
    notice.icon.SetAlpha(kEmptyIconAlpha);
    // Reads the icon back from the notice, so that the two outlines match even if the notice is
    // given another icon.
    dialog.progressIcon = AddImage(notice.icon.object(), "Progress", kVioletDeep)
                              .SetIcon(notice.icon.icon())
                              .SetFillMethod(UiImage::FillMethod::Vertical);

    SceneObject& meter = AddColumn(stage, "Meter").object();
    SceneObject& track = AddImage(meter, "Track", kLavenderPale, kFullyRound).object();
    LayoutOf(track).SetPreferredSize({-1, kBarHeight});
    dialog.progressImage =
        AddImage(track, "Bar", kWhite, kFullyRound).SetGradient(kViolet, kPink, UiImage::Direction::Right);
    // Starts empty, as the dialog holds this label to write the current value into it.
    dialog.progressText = AddLabel(meter, "Percent", "", kHeading.In(kVioletDeep));

    AddButton(stage, "Cancel", Translate("Dialogs/Cancel"), ButtonStyle::Secondary)
        .onClick.Add(dialog, &DialogManager::CloseDialog);
}

// The icon and text go to the dialog as well, so that it can change what the failure says.
void AddNotLoadedStage(SceneObject& card, DownloadingBundleDialog& dialog) {
    dialog.notLoadedStage = AddStage(card, "NotLoaded");
    SceneObject& stage = dialog.notLoadedStage->object();
    const Notice notice = AddNotice(stage, "Notice", "cloud_off", Translate("Dialogs/Download/FailedTitle"),
                                    Translate("Dialogs/Download/FailedText"));
    dialog.notLoadedIcon = notice.icon;
    dialog.notLoadedText = notice.text;
    // AddDialogButtons returns the confirming button, the second of the two. Here it goes to the
    // dialog without a listener, whereas the other builders attach theirs on the spot.
    dialog.retryButton = AddDialogButtons(stage, dialog, kNotNow, kRetry);
}

// Both stages go into the same card. The const covers just the pair of references from AddDialog,
// so the dialog itself can still be filled in.
DownloadingBundleDialog& BuildDownloadDialog(SceneObject& canvas) {
    const auto [dialog, card] =
        AddDialog<DownloadingBundleDialog>(canvas, "DownloadDialog", UIObjectType::Dialog_DownloadPicture);
    AddLoadingStage(card, dialog);
    AddNotLoadedStage(card, dialog);
    return dialog;
}

// The three notices share a title and differ in icon and text, one for each thing that a video can
// earn.
RewardedVideoClosedDialog& BuildVideoClosedDialog(SceneObject& canvas) {
    const auto [dialog, card] =
        AddDialog<RewardedVideoClosedDialog>(canvas, "RewardedClosedDialog", UIObjectType::Dialog_RvClosed);
    const std::string title = Translate("Dialogs/VideoClosed/Title");
    dialog.hintsState = AddNotice(card, "Hints", "lightbulb", title, Translate("Dialogs/VideoClosed/Hints")).object;
    dialog.brushesState = AddNotice(card, "Brushes", "brush", title, Translate("Dialogs/VideoClosed/Brushes")).object;
    dialog.picturesState = AddNotice(card, "Picture", "lock", title, Translate("Dialogs/VideoClosed/Picture")).object;
    // Comes after the three notices are stored, so that the dialog has all of them when it takes
    // on its first state.
    dialog.SetDialogState(DialogState::Picture);
    AddDialogButtons(card, dialog, kNotNow, {"Watch", "Dialogs/VideoClosed/Confirm", "play_arrow"})
        .onClick.Add(dialog, &DialogManager::OnRightButtonClickDontHideWithoutSound);
    return dialog;
}

RewardedVideoNotLoaded& BuildVideoNotLoadedDialog(SceneObject& canvas) {
    const auto [dialog, card] =
        AddDialog<RewardedVideoNotLoaded>(canvas, "RewardedNotLoadedDialog", UIObjectType::Dialog_RvNotLoaded);
    AddNotice(card, "Notice", "videocam_off", Translate("Dialogs/VideoNotLoaded/Title"),
              Translate("Dialogs/VideoNotLoaded/Text"));
    // One fixed notice is enough here, so the dialog is given no parts to keep, just the listener
    // for the retry button.
    AddDialogButtons(card, dialog, kNotNow, kRetry)
        .onClick.Add(dialog, &DialogManager::OnRightButtonClickDontHideWithoutSound);
    return dialog;
}

ExitDialog& BuildExitDialog(SceneObject& canvas) {
    const auto [dialog, card] = AddDialog<ExitDialog>(canvas, "ExitDialog", UIObjectType::Dialog_Exit);
    // The title is fixed but the text starts empty. The dialog keeps the label so that the
    // question can be filled in later.
    dialog.mainText = AddNotice(card, "Notice", "exit_to_app", Translate("Dialogs/Exit/Title"), "").text;
    AddDialogButtons(card, dialog, {"No", "Dialogs/Exit/No"}, {"Yes", "Dialogs/Exit/Yes"})
        .onClick.Add(dialog, &ExitDialog::OnYesClick);
    return dialog;
}

// Each problem has a notice of its own, and the dialog keeps all four objects. No first state is
// chosen here, unlike in the dialog for a closed video, so the choice of notice rests with the
// component.
StorageNoticeDialog& BuildStorageNoticeDialog(SceneObject& canvas) {
    const auto [dialog, card] =
        AddDialog<StorageNoticeDialog>(canvas, "StorageNoticeDialog", UIObjectType::Dialog_StorageNotice);
    // It may come up over the menu.
    StandBelowMenuHeader(dialog.object(), card);
    dialog.progressNotSaved =
        AddNotice(card, "ProgressNotSaved", "sd_card_alert", Translate("Dialogs/ProgressNotSaved/Title"),
                  Translate("Dialogs/ProgressNotSaved/Text"))
            .object;
    dialog.settingsNotSaved =
        AddNotice(card, "SettingsNotSaved", "no_accounts", Translate("Dialogs/SettingsNotSaved/Title"),
                  Translate("Dialogs/SettingsNotSaved/Text"))
            .object;
    dialog.communityNotSaved =
        AddNotice(card, "CommunityNotSaved", "group_off", Translate("Dialogs/CommunityNotSaved/Title"),
                  Translate("Dialogs/CommunityNotSaved/Text"))
            .object;
    dialog.pictureNotOpened =
        AddNotice(card, "PictureNotOpened", "error_outline", Translate("Dialogs/PictureNotOpened/Title"),
                  Translate("Dialogs/PictureNotOpened/Text"))
            .object;
    // The dialog informs and asks nothing, so it has a single button that closes it.
    AddButton(card, "Ok", Translate("Dialogs/Ok")).onClick.Add(dialog, &DialogManager::CloseDialog);
    return dialog;
}

}  // namespace

// Fills the dialog fields of the hub, so it has to run before anything opens a dialog through
// them. The canvas holds the dialogs, and the references stay good for as long as it exists.
void BuildSharedDialogs(SceneObject& canvas, CommonUiManager& ui) {
    ui.downloadDialog = BuildDownloadDialog(canvas);
    ui.rewardedClosedDialog = BuildVideoClosedDialog(canvas);
    ui.rewardedNotLoadedDialog = BuildVideoNotLoadedDialog(canvas);
    ui.rateUsDialog = BuildRateUsDialog(canvas);
    ui.exitDialog = BuildExitDialog(canvas);
    ui.storageNotice = BuildStorageNoticeDialog(canvas);
}

}  // namespace Tessarune::Scenes
