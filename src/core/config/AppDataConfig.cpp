/*
 * Fills the configuration from the settings in one go and builds the address of this app's own
 * store page. The market is fetched separately from the other values, and it decides which prefix
 * and id are joined.
 */
#include "core/config/AppDataConfig.h"

#include <nlohmann/json.hpp>

#include "engine/base/Application.h"
#include "engine/storage/Settings.h"

namespace Tessarune {

AppDataConfig AppDataConfig::FromSettings() {
    // Every key read here is required: at() throws when one is missing, and so does the conversion
    // when a value is not a string.
    const Json& data = GetSettings().at("appData");
    return {.appGalleryAppID = data.at("appGalleryAppID"),
            .appStoreAppID = data.at("appStoreAppID"),
            .commonSharingLink = data.at("commonSharingLink"),
            .appGallerySharingLink = data.at("appGallerySharingLink"),
            .mailToFeedback = data.at("mailToFeedback"),
            .commonPrivacyPolicy = data.at("commonPrivacyPolicy"),
            .appGalleryPrivacyPolicy = data.at("appGalleryPrivacyPolicy"),
            .googlePlayPagePrefix = data.at("googlePlayPagePrefix"),
            .appGalleryPagePrefix = data.at("appGalleryPagePrefix"),
            .OrsolinAppId = data.at("orsolinAppId"),
            .KaviroAppId = data.at("kaviroAppId"),
            .tikTokAppId = data.at("tikTokAppId"),
            .buildMarket = ConfiguredBuildMarket()};
}

std::string AppDataConfig::GetAppReviewMarketUrl() const {
    // On Google Play the id is the running application's identifier; elsewhere it is the
    // configured one.
    return MarketScheme() + (IsGooglePlay() ? GetApplication().identifier : appGalleryAppID);
}

}  // namespace Tessarune
