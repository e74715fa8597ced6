/*
 * Repeats the last type of rewarded video on a tap and shows itself again if that does not load
 * either, while completion and early closing go to the caller's actions.
 */
#include "core/dialogs/RewardedVideoNotLoaded.h"

#include "core/ads/RewardedVideo.h"

namespace Tessarune::Dialogs {

void RewardedVideoNotLoaded::ShowDialog() {
    // Removes the handler of the previous showing, so that one tap makes one request.
    onRightButtonClick.Clear();
    onRightButtonClick.Add(*this, &RewardedVideoNotLoaded::Retry);
    DialogManager::ShowDialog();
}

void RewardedVideoNotLoaded::Retry() {
    CloseDialog();
    RewardedVideo::Show(
        RewardedVideo::LastType(),
        {.onComplete = onVideoComplete, .onClosed = onVideoClosed, .onNotLoaded = Bind([this] { ShowDialog(); })},
        "RV_Not_Loaded_Popup");
}

}  // namespace Tessarune::Dialogs
