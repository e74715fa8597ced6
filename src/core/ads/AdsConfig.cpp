/*
 * Fills the ad configuration from the settings and picks the Android test ids by market.
 */
#include "core/ads/AdsConfig.h"

#include <nlohmann/json.hpp>

namespace Tessarune::Configs {

AdsConfig AdsConfig::FromSettings(const Json& settings) {
    const Json& ads = settings.at("ads");
    // Each key must be present, since at() fails on a missing one. The initialisers have to keep
    // the order in which the struct declares its fields. The market is not among them, so it stays
    // GooglePlay until SetBuildMarket is called.
    return {.disableAdsInEditor = ads.at("disableAdsInEditor"),
            .isTesting = ads.at("isTesting"),
            .useTestingDevices = ads.at("useTestingDevices"),
            .childDirected = ads.at("childDirected"),
            .videoAdTimeoutSecs = ads.at("videoAdTimeoutSecs"),
            .iosBannerUnitId = ads.at("iosBannerUnitId"),
            .iosInterstitialUnitId = ads.at("iosInterstitialUnitId"),
            .iosRewardedUnitId = ads.at("iosRewardedUnitId"),
            .androidBannerUnitId = ads.at("androidBannerUnitId"),
            .androidInterstitialUnitId = ads.at("androidInterstitialUnitId"),
            .androidRewardedUnitId = ads.at("androidRewardedUnitId"),
            .bannerUnitIdAppGallery = ads.at("bannerUnitIdAppGallery"),
            .interstitialUnitIdAppGallery = ads.at("interstitialUnitIdAppGallery"),
            .rewardedUnitIdAppGallery = ads.at("rewardedUnitIdAppGallery")};
}

// Whatever is not GooglePlay gets the AppGallery id, here and in the two methods below, so a
// further market would need its own case in all three.
std::string_view AdsConfig::BannerTestIdAndroid() const {
    return buildMarket == Market::GooglePlay ? BannerTestIdGooglePlay : BannerTestIdAppGallery;
}

std::string_view AdsConfig::InterstitialTestIdAndroid() const {
    return buildMarket == Market::GooglePlay ? InterstitialTestIdGooglePlay : InterstitialTestIdAppGallery;
}

std::string_view AdsConfig::RewardedTestIdAndroid() const {
    return buildMarket == Market::GooglePlay ? RewardedTestIdGooglePlay : RewardedTestIdAppGallery;
}

}  // namespace Tessarune::Configs
