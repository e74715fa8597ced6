#pragma once

#include <string>

#include "core/config/BuildMarket.h"

namespace Tessarune {

/// Store pages, links and addresses, most of which depend on the market.
struct AppDataConfig {
    std::string appGalleryAppID;
    std::string appStoreAppID;
    std::string commonSharingLink;
    std::string appGallerySharingLink;
    std::string mailToFeedback;
    std::string commonPrivacyPolicy;
    std::string appGalleryPrivacyPolicy;
    /// An app's id after one of these gives its store page.
    std::string googlePlayPagePrefix;
    std::string appGalleryPagePrefix;
    /// The two sibling apps.
    std::string OrsolinAppId;
    std::string KaviroAppId;
    std::string tikTokAppId;
    BuildMarket buildMarket = BuildMarket::GooglePlay;

    /// From the settings under "appData".
    static AppDataConfig FromSettings();

    const std::string& MarketScheme() const { return IsGooglePlay() ? googlePlayPagePrefix : appGalleryPagePrefix; }
    const std::string& SharingLink() const { return IsGooglePlay() ? commonSharingLink : appGallerySharingLink; }
    const std::string& UrlPrivacyPolicy() const {
        return IsGooglePlay() ? commonPrivacyPolicy : appGalleryPrivacyPolicy;
    }
    std::string GetAppReviewMarketUrl() const;
    std::string OrsolinMarketUrl() const { return MarketScheme() + OrsolinAppId; }
    std::string KaviroMarketUrl() const { return MarketScheme() + KaviroAppId; }

private:
    bool IsGooglePlay() const { return buildMarket == BuildMarket::GooglePlay; }
};

}  // namespace Tessarune
