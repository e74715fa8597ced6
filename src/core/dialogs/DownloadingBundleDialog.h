#pragma once

#include "core/dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Dialogs {

/// Downloads a picture while showing its progress, and offers a retry after a failure. Closing it ends the download.
class DownloadingBundleDialog : public DialogManager {
public:
    Handle<CanvasGroup> loadingStage;
    Handle<CanvasGroup> notLoadedStage;
    /// Say why the download failed.
    Handle<UiImage> notLoadedIcon;
    Handle<Label> notLoadedText;
    Handle<Button> retryButton;
    Handle<UiImage> progressImage;
    Handle<UiImage> progressIcon;
    Handle<Label> progressText;

    /// Each caller sets it before showing the dialog.
    Action onSuccessDownloaded;

    void ShowDialog() override;
    /// `path` is a key of the remote asset catalogue. It replaces any download under way.
    void DownloadAsset(std::string path);
    /// A full device is named as the cause; anything else is taken for the connection.
    void ShowNotLoadedStage(std::string path, bool hadNoRoom = false);
    void HideNotLoadedStage();
    /// From 0 to 1.
    void ShowProgress(float fraction);
    void ClearAmounts() { ShowProgress(0); }
    void GoToColoring();

private:
    Routine Download(std::string path);

    RoutineHandle _download;
};

}  // namespace Tessarune::Dialogs
