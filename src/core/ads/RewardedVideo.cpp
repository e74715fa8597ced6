/*
 * Plays a rewarded video behind the transition cover and lifts the cover when it ends, except
 * where the caller's onComplete takes that over.
 */
#include "core/ads/RewardedVideo.h"

#include "core/GameManager.h"
#include "core/ui/CommonUiManager.h"

namespace Tessarune::RewardedVideo {
namespace {

// The outcome runs first, so what it changes on screen happens under the cover. An empty outcome
// still uncovers.
Action ThenUncover(Action outcome) {
    return [outcome = std::move(outcome)] {
        if (outcome) Guarded("the end of a rewarded video", outcome);
        GameManager::Instance->uiManager->HideTransitionImageImmediate();
    };
}

}  // namespace

void Show(RewardedAdType type, Outcomes outcomes, std::string place) {
    const Handle<Core::AdsManager> ads = GameManager::Instance->adsManager();
    // Recorded before the check, so LastType is right even when nothing can be shown.
    if (ads) ads->rewardedAdTypeNowShowed = type;
    if (!ads || !ads->CanShowRewardedAd(type)) {
        // Nothing is covered yet, so there is nothing to lift.
        if (outcomes.onNotLoaded) outcomes.onNotLoaded();
        return;
    }
    // An earned picture leaves the cover to onComplete. Without that callback nobody would lift
    // it, so the wrapper is used.
    const bool keepsCover = type == RewardedAdType::GetAdPicture && outcomes.onComplete;
    GameManager::Instance->uiManager->AnimateTransitionAndDoAction(true, [=] {
        ads->ShowRewarded(type, keepsCover ? outcomes.onComplete : ThenUncover(outcomes.onComplete),
                          ThenUncover(outcomes.onClosed), ThenUncover(outcomes.onNotLoaded), place);
    });
}

RewardedAdType LastType() {
    const Handle<Core::AdsManager>& ads = GameManager::Instance->adsManager();
    return ads ? ads->rewardedAdTypeNowShowed : RewardedAdType::None;
}

}  // namespace Tessarune::RewardedVideo
