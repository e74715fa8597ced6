/*
 * Puts this market's three configured unit ids in the order banner, interstitial, rewarded.
 */
#include "services/ads/AppGalleryAdsManager.h"

namespace Tessarune::Core {

AdMobAdsManager::UnitIds AppGalleryAdsManager::Units() const {
    return {config.bannerUnitIdAppGallery, config.interstitialUnitIdAppGallery, config.rewardedUnitIdAppGallery};
}

}  // namespace Tessarune::Core
