#include "services/ads/AppGalleryAdsManager.h"

#include "services/ads/AdSound.h"

namespace Tessarune::Core {

void AppGalleryAdsManager::ShowInterstitial(Action onClosed) {
    ResumeSoundAfterAd();
    if (onClosed) onClosed();
}

void AppGalleryAdsManager::ShowRewarded(RewardedAdType type, Action, Action, Action notLoaded, const std::string&) {
    rewardedAdTypeNowShowed = type;
    ResumeSoundAfterAd();
    if (notLoaded) notLoaded();
}

}  // namespace Tessarune::Core
