/*
 * Runs the action at once when nothing has to be downloaded, and otherwise hands over to the
 * shared download dialog.
 */
#include "core/utils/RemoteAssetUtils.h"

#include "core/GameManager.h"
#include "core/dialogs/DownloadingBundleDialog.h"
#include "core/ui/CommonUiManager.h"
#include "engine/assets/AssetCatalog.h"

namespace Tessarune::RemoteAssetUtils {

void DownloadAssetOrDoActionIfAlreadyLoaded(const std::string& path, const Action& action) {
    const std::optional<std::uint64_t> size = GetAssets().GetDownloadSize(path);
    if (size == 0u) {
        action();
        return;
    }
    Dialogs::DownloadingBundleDialog& dialog = *GameManager::Instance->uiManager->downloadDialog;
    dialog.ShowDialog();
    // No size means that the catalog has no entry for the asset, so the dialog opens at its
    // not-loaded stage instead of downloading.
    if (size) {
        dialog.DownloadAsset(path);
    } else {
        dialog.ShowNotLoadedStage(path);
    }
}

}  // namespace Tessarune::RemoteAssetUtils
