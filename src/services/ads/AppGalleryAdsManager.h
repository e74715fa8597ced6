#pragma once

#include "core/ads/AdsManager.h"

namespace Tessarune::Core {

/// The ads of the AppGallery market, which has no ad network: every show ends at once, so that its caller goes on.
class AppGalleryAdsManager : public AdsManager {
public:
    void ShowInterstitial(Action onClosed) override;
    void ShowRewarded(RewardedAdType type, Action onComplete, Action onClosed, Action notLoaded,
                      const std::string& place) override;
};

}  // namespace Tessarune::Core
