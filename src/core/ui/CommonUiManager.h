#pragma once

#include <set>

#include "engine/scene/Component.h"

namespace Tessarune {

namespace Common {
class SceneTransitionManager;
class SplashScreenManager;
}  // namespace Common

namespace Dialogs {
class DownloadingBundleDialog;
class ExitDialog;
class RateUsDialog;
class RewardedVideoClosedDialog;
class RewardedVideoNotLoaded;
class StorageNoticeDialog;
enum class StorageNotice;
}  // namespace Dialogs

/// The UI that every scene shares: the transition cover, the splash and the common dialogs. It lives on the root
/// object and outlives scenes, so wrap an action that uses a component in Bind. Cover and splash may be absent.
class CommonUiManager : public Component {
public:
    Handle<Common::SceneTransitionManager> sceneTransition;
    /// Empty once the splash has gone.
    Handle<Common::SplashScreenManager> splashScreen;
    Handle<Dialogs::RewardedVideoNotLoaded> rewardedNotLoadedDialog;
    Handle<Dialogs::RewardedVideoClosedDialog> rewardedClosedDialog;
    Handle<Dialogs::DownloadingBundleDialog> downloadDialog;
    Handle<Dialogs::RateUsDialog> rateUsDialog;
    Handle<Dialogs::ExitDialog> exitDialog;
    Handle<Dialogs::StorageNoticeDialog> storageNotice;

    bool isSceneTransitionActive() const;
    /// While the splash or the cover, and any advert on it, hides the scene.
    bool isScreenCovered() const { return splashScreen || isSceneTransitionActive(); }
    /// As isScreenCovered, and until the cover has faded out altogether.
    bool isScreenPartlyCovered() const;

    /// Fades the cover out, lets the splash go when start-up is done, and runs the actions set for this.
    void ShowFirstScene();
    void SetShowFirstSceneAction(Action action) { _onFirstSceneLoaded.Add(*this, std::move(action)); }

    /// Dropped if the splash has gone: test GameSessionData::wasMenuLoaded first.
    void SetSplashScreenCompletedAction(Action action);
    void DestroySplashScreen();

    /// Brings the cover up and then runs the action. Every scene change and every advert goes through here.
    void AnimateTransitionAndDoAction(bool withAd, Action action);
    void HideTransitionImage(Action onHidden = {});
    void HideTransitionImageImmediate();

    /// Those that could be open when a scene changes.
    void HideDialogs();

    // Each notice waits until neither the splash nor the cover would hide it, nor another notice.

    /// Of a player's file that is left alone (PlayerFile); each notice once a run, however many files it stands for.
    void TellFileLeftAlone(Dialogs::StorageNotice notice);
    /// Each time a picture could not be opened for this reason.
    void TellPictureNotOpened();

private:
    Routine ShowStorageNoticeWhenSeen(Dialogs::StorageNotice notice);

    Event<> _onFirstSceneLoaded;
    std::set<Dialogs::StorageNotice> _toldNotices;
};

}  // namespace Tessarune
