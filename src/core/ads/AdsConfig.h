/*
 * Carries the ad switches and the unit ids for iOS, Google Play and AppGallery in one plain value.
 * FromSettings fills it, SetBuildMarket then names the market, and the Android test ids follow
 * from that market.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/config/BuildMarket.h"
#include "engine/storage/Json.h"

namespace Tessarune::Configs {

/// The "ads" settings.
struct AdsConfig {
    using Market = Tessarune::BuildMarket;

    // The test ids are built in and do not come from the settings. Those for iOS are read
    // directly, while the Android ones are chosen between two stores by the accessors below.
    static constexpr std::string_view BannerTestIdIos = "test/ios/banner";
    static constexpr std::string_view InterstitialTestIdIos = "test/ios/interstitial";
    static constexpr std::string_view RewardedTestIdIos = "test/ios/rewarded";
    static constexpr std::string_view BannerTestIdGooglePlay = "test/googleplay/banner";
    static constexpr std::string_view InterstitialTestIdGooglePlay = "test/googleplay/interstitial";
    static constexpr std::string_view RewardedTestIdGooglePlay = "test/googleplay/rewarded";
    static constexpr std::string_view BannerTestIdAppGallery = "test/appgallery/banner";
    static constexpr std::string_view InterstitialTestIdAppGallery = "test/appgallery/interstitial";
    static constexpr std::string_view RewardedTestIdAppGallery = "test/appgallery/rewarded";

    // These defaults hold only for a configuration that was not made by FromSettings, which sets
    // each of them.
    bool disableAdsInEditor = false;
    bool isTesting = false;
    bool useTestingDevices = false;
    bool childDirected = false;
    /// The least time between two full-screen ads.
    float videoAdTimeoutSecs = 0;

    std::string iosBannerUnitId;
    std::string iosInterstitialUnitId;
    std::string iosRewardedUnitId;
    std::string androidBannerUnitId;
    std::string androidInterstitialUnitId;
    std::string androidRewardedUnitId;
    std::string bannerUnitIdAppGallery;
    std::string interstitialUnitIdAppGallery;
    std::string rewardedUnitIdAppGallery;
    // Set it before asking for an Android test id: with the default, an AppGallery build would get
    // the Google Play ones.
    Market buildMarket = Market::GooglePlay;

    static AdsConfig FromSettings(const Json& settings);

    // A default-made configuration counts as production, because isTesting starts as false.
    bool IsProduction() const { return !isTesting; }
    // Inside the struct this method's name hides the enum of the same name, so the type is written
    // as Market here.
    Market BuildMarket() const { return buildMarket; }
    void SetBuildMarket(Market market) { buildMarket = market; }

    std::string_view BannerTestIdAndroid() const;
    std::string_view InterstitialTestIdAndroid() const;
    std::string_view RewardedTestIdAndroid() const;

    // The AdMob names return the Android ids; the iOS ids have no accessor and are read as fields.
    // All six accessors return references into this object, which must outlive their use.
    const std::string& AdMobBannerUnitId() const { return androidBannerUnitId; }
    const std::string& AdMobInterstitialUnitId() const { return androidInterstitialUnitId; }
    const std::string& AdMobRewardedUnitId() const { return androidRewardedUnitId; }
    const std::string& AppGalleryBannerId() const { return bannerUnitIdAppGallery; }
    const std::string& AppGalleryInterstitialId() const { return interstitialUnitIdAppGallery; }
    const std::string& AppGalleryRewardedId() const { return rewardedUnitIdAppGallery; }
};

}  // namespace Tessarune::Configs
