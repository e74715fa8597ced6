/*
 * Chains the steps from a chosen picture to its open action. Both flows go through WhenOnDevice,
 * which gives the next step to RemoteAssetUtils for a picture already on the device and leaves a
 * copy in the shared download dialog for one that must be fetched. The free flow then ends in
 * CoverAndOpen, while the video flow shows a rewarded video and opens without an interstitial.
 */
#include "core/utils/PictureOpener.h"

#include "core/GameManager.h"
#include "core/ads/RewardedVideo.h"
#include "core/dialogs/DownloadingBundleDialog.h"
#include "core/dialogs/RewardedVideoClosedDialog.h"
#include "core/dialogs/RewardedVideoNotLoaded.h"
#include "core/session/Pathes.h"
#include "core/ui/CommonUiManager.h"
#include "core/utils/CommonUtils.h"
#include "core/utils/RemoteAssetUtils.h"

namespace Tessarune::PictureOpener {
namespace {

CommonUiManager& Ui() {
    return *GameManager::Instance->uiManager;
}

Action OrLoadColoringScene(Action open, const ItemToSave& picture) {
    if (open) return open;
    // Holds its own copy of the picture, because it can run long after the caller has returned.
    return [picture] { CommonUtils::LoadColoringScene(picture.collectionId, picture.itemName); };
}

// A full disk must not keep the player from the picture, least of all after watching a video for it.
void NoteUnlocked(const ItemToSave& picture) {
    try {
        GameManager::Instance->itemsData->SetUnlockedItem(picture.collectionId, picture.itemName);
    } catch (const FileError& error) {
        Log::Error("The unlock of {} was not saved. {}", picture.itemName, error.what());
    }
}

void WhenOnDevice(const ItemToSave& picture, const Action& action) {
    // Set before the request, since that call may already start the download. It also replaces the
    // step left by a picture tapped earlier.
    Ui().downloadDialog->onSuccessDownloaded = action;
    RemoteAssetUtils::DownloadAssetOrDoActionIfAlreadyLoaded(
        Pathes::GetPictureRemoteAssetPath(picture.collectionId, picture.itemName), action);
}

void CoverAndOpen(const Action& open) {
    const Handle<Core::AdsManager> ads = GameManager::Instance->adsManager();
    // Without an ads manager, or with no interstitial to show, the plain transition still leads to
    // the picture.
    if (ads && ads->CanShowInterstitialAd()) {
        Ui().AnimateTransitionAndDoAction(true, [ads, open] { ads->ShowInterstitial(open); });
    } else {
        Ui().AnimateTransitionAndDoAction(false, open);
    }
}

void ShowClosedDialog() {
    Ui().rewardedClosedDialog->ShowDialog();
}

void ShowNotLoadedDialog() {
    Ui().rewardedNotLoadedDialog->ShowDialog();
}

}  // namespace

bool NeedsRewardedVideo(int collectionId, const Item& item) {
    const SavedData& progress = GameManager::Instance->itemsData->savedData();
    // A coloured picture counts as open even if its unlock was never recorded.
    return item.type == ItemType::Ads && !progress.HasUnlockedItem(collectionId, item.itemName) &&
           !progress.HasColoredItem(collectionId, item.itemName);
}

void OpenFree(const ItemToSave& picture, Unlock unlock, Action open) {
    // AtOnce keeps the unlock even if the download then fails; AfterDownload records nothing until
    // the files are there.
    if (unlock == Unlock::AtOnce) NoteUnlocked(picture);
    WhenOnDevice(picture, [picture, unlock, open = OrLoadColoringScene(std::move(open), picture)] {
        if (unlock == Unlock::AfterDownload) NoteUnlocked(picture);
        CoverAndOpen(open);
    });
}

void OpenAfterRewardedVideo(const ItemToSave& picture, Action open) {
    // Shared by the first video and by both dialogs, so whichever video is completed, the same
    // unlock and open follow.
    const Action unlockAndOpen = [picture, open = OrLoadColoringScene(std::move(open), picture)] {
        NoteUnlocked(picture);
        open();
    };

    // The two dialogs lead to each other, so the player can go on trying until a video completes.
    // They are set up before the download, ahead of any video that could need them.
    Dialogs::RewardedVideoClosedDialog& closed = *Ui().rewardedClosedDialog;
    closed.SetDialogState(Dialogs::DialogState::Picture);
    closed.onVideoComplete = unlockAndOpen;
    closed.onVideoNotLoaded = ShowNotLoadedDialog;
    Dialogs::RewardedVideoNotLoaded& notLoaded = *Ui().rewardedNotLoadedDialog;
    notLoaded.onVideoComplete = unlockAndOpen;
    notLoaded.onVideoClosed = ShowClosedDialog;

    WhenOnDevice(picture, [unlockAndOpen] {
        // Also reached when nothing had to be downloaded and this flow never showed the dialog.
        Ui().downloadDialog->CloseDialogInstantly();
        RewardedVideo::Show(RewardedAdType::GetAdPicture, {unlockAndOpen, ShowClosedDialog, ShowNotLoadedDialog});
    });
}

}  // namespace Tessarune::PictureOpener
