/*
 * Plays a rewarded video in exchange for one post; if no video is loaded, a retry dialog is shown
 * that carries the same reward.
 */
#include "coloring/finish/NoPostsDialog.h"

#include "core/GameManager.h"
#include "core/ads/RewardedVideo.h"
#include "core/dialogs/RewardedVideoNotLoaded.h"
#include "core/ui/CommonUiManager.h"
#include "remote/PlayerItems.h"

namespace Tessarune::Dialogs {

void NoPostsDialog::OnWatchButtonClick() {
    PlayClick();
    // Holds a handle and not a bare pointer: the dialog may have gone when the video ends, and the
    // post is granted all the same.
    const Action grantPost = [self = Handle<NoPostsDialog>(this)] {
        Common::PlayerItems::AddPosts(1);
        if (self) self->HideDialog();
    };
    const Action offerRetry = [grantPost] {
        // The dialog is shared, and still holds the actions of whoever showed it last.
        RewardedVideoNotLoaded& retry = *GameManager::Instance->uiManager->rewardedNotLoadedDialog;
        retry.onVideoComplete = grantPost;
        retry.onVideoClosed = nullptr;
        retry.ShowDialog();
    };
    RewardedVideo::Show(RewardedAdType::GetPost, {.onComplete = grantPost, .onNotLoaded = offerRetry});
}

}  // namespace Tessarune::Dialogs
