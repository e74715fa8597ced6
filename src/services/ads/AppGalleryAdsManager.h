#pragma once

#include "services/ads/AdMobAdsManager.h"

namespace Tessarune::Core {

/// The ads of the AppGallery market. That market brings no ad network of its own, so the device's ads serve it as they
/// serve the Google Play market, under this market's unit ids: a locked picture or an extra post can be had by a video
/// in either build, and an interstitial is announced only when one is ready.
class AppGalleryAdsManager : public AdMobAdsManager {
protected:
    UnitIds Units() const override;
};

}  // namespace Tessarune::Core
