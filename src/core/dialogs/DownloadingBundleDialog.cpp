/*
 * Runs an asset download as a routine and shows it in two stages that replace each other, loading
 * and not loaded. DownloadAsset starts the routine, which reports progress once a frame. It ends
 * in the failure stage, whose retry button starts the same path again, or in GoToColoring, which
 * runs the caller's action and closes the dialog.
 */
#include "core/dialogs/DownloadingBundleDialog.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/text/Localization.h"

namespace Tessarune::Dialogs {
namespace {

void SetShown(CanvasGroup& stage, bool shown) {
    stage.object().SetActive(shown);
    stage.SetAlpha(shown ? 1 : 0);
}

}  // namespace

void DownloadingBundleDialog::ShowDialog() {
    HideNotLoadedStage();
    // A handler left from an earlier failure still holds that failure's path.
    retryButton->onClick.Clear();
    DialogManager::ShowDialog();
}

void DownloadingBundleDialog::DownloadAsset(std::string path) {
    // A replaced routine that kept running would go on writing its own progress and could run the
    // success action for the wrong picture.
    _download.Stop();
    _download = StartRoutine(Download(std::move(path)));
}

// The path is taken by value so that it lives in the coroutine's own frame across the waits.
Routine DownloadingBundleDialog::Download(std::string path) {
    const AssetHandle<bool> download = GetAssets().DownloadDependencies(path);
    while (!download.IsDone()) {
        ShowProgress(download.DownloadFraction());
        co_await NextFrame();
    }
    if (!download.Succeeded()) {
        ShowNotLoadedStage(path, download.downloadStatus().hadNoRoom);
    } else if (isActive()) {  // not if the player has just cancelled
        ShowProgress(1);
        GoToColoring();
    }
}

void DownloadingBundleDialog::ShowNotLoadedStage(std::string path, bool hadNoRoom) {
    if (notLoadedIcon) notLoadedIcon->SetIcon(hadNoRoom ? "sd_card_alert" : "cloud_off");
    if (notLoadedText) {
        notLoadedText->SetText(Translate(hadNoRoom ? "Dialogs/Download/NoRoomText" : "Dialogs/Download/FailedText"));
    }
    SetShown(*loadingStage, false);
    SetShown(*notLoadedStage, true);
    // Each failure replaces the handler of the one before, so one tap starts one download.
    retryButton->onClick.Clear();
    retryButton->onClick.Add(*this, [this, path = std::move(path)] {
        PlayClick();
        HideNotLoadedStage();
        DownloadAsset(path);
    });
}

void DownloadingBundleDialog::HideNotLoadedStage() {
    ClearAmounts();
    SetShown(*notLoadedStage, false);
    SetShown(*loadingStage, true);
}

void DownloadingBundleDialog::GoToColoring() {
    // A copy, since the action may set the next one.
    if (const Action action = onSuccessDownloaded) action();
    CloseDialogInstantly();
}

void DownloadingBundleDialog::ShowProgress(float fraction) {
    progressImage->SetFillAmount(fraction);
    progressIcon->SetFillAmount(fraction);
    // The cast drops the fraction, so 0.999 still shows as 99%.
    progressText->SetText(fmt::format("{}%", static_cast<int>(fraction * 100)));
}

}  // namespace Tessarune::Dialogs
