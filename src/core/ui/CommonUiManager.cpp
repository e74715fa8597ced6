/*
 * Passes the scenes' requests on to the cover, the splash and the shared dialogs, testing each
 * handle first because its component may be absent or gone. Notices about storage take another
 * way: each runs as a routine that waits for a clear screen.
 */
#include "core/ui/CommonUiManager.h"

#include "core/dialogs/DownloadingBundleDialog.h"
#include "core/dialogs/RewardedVideoNotLoaded.h"
#include "core/dialogs/StorageNoticeDialog.h"
#include "core/ui/SceneTransitionManager.h"
#include "core/ui/SplashScreenManager.h"

namespace Tessarune {

bool CommonUiManager::isSceneTransitionActive() const {
    return sceneTransition && sceneTransition->isActive();
}

bool CommonUiManager::isScreenPartlyCovered() const {
    return splashScreen || (sceneTransition && sceneTransition->isSeen());
}

void CommonUiManager::ShowFirstScene() {
    HideTransitionImage();
    if (splashScreen) splashScreen->PlayDemoAndHideSplashScreen();
    // The event is emptied before its actions run, so each runs once, and an action that registers
    // another one adds it for the next call and not to the list being run.
    std::exchange(_onFirstSceneLoaded, {})();
}

void CommonUiManager::SetSplashScreenCompletedAction(Action action) {
    if (splashScreen) splashScreen->onHidden.Add(*this, std::move(action));
}

void CommonUiManager::DestroySplashScreen() {
    if (splashScreen) splashScreen->object().Destroy();
}

void CommonUiManager::AnimateTransitionAndDoAction(bool withAd, Action action) {
    if (sceneTransition) {
        sceneTransition->ShowImageAndDoAction(withAd, std::move(action));
    } else {
        // With no cover the action runs inside this call, so a caller must have finished its own
        // preparations before it asks for the transition.
        action();
    }
}

void CommonUiManager::HideTransitionImage(Action onHidden) {
    if (sceneTransition) sceneTransition->HideImage(std::move(onHidden));
}

void CommonUiManager::HideTransitionImageImmediate() {
    if (sceneTransition) sceneTransition->HideImageImmediate();
}

void CommonUiManager::HideDialogs() {
    if (rewardedNotLoadedDialog) rewardedNotLoadedDialog->HideDialog();
    if (downloadDialog) downloadDialog->HideDialog();
}

void CommonUiManager::TellFileLeftAlone(Dialogs::StorageNotice notice) {
    // The insertion reports whether the notice is new. It counts as told from here on, even while
    // its routine is still waiting.
    if (_toldNotices.insert(notice).second) StartRoutine(ShowStorageNoticeWhenSeen(notice));
}

void CommonUiManager::TellPictureNotOpened() {
    StartRoutine(ShowStorageNoticeWhenSeen(Dialogs::StorageNotice::PictureNotOpened));
}

Routine CommonUiManager::ShowStorageNoticeWhenSeen(Dialogs::StorageNotice notice) {
    co_await Until([this] { return !isScreenCovered() && !(storageNotice && storageNotice->isActive()); });
    // Tested again because the dialog may have gone during the wait; without one the notice is
    // dropped.
    if (storageNotice) storageNotice->ShowNotice(notice);
}

}  // namespace Tessarune
