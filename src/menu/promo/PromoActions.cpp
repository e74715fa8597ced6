/*
 * Gives the promo pages their store text and their two actions, the rating dialog and a store
 * page, using the build's configuration and the device.
 */
#include "menu/promo/PromoActions.h"

#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/dialogs/RateUsDialog.h"
#include "core/ui/CommonUiManager.h"
#include "engine/net/Url.h"
#include "engine/text/Localization.h"
#include "platform/Device.h"

namespace Tessarune::PromoActions {

std::string StoreText() {
    // Tested first, because the build's market says nothing about a device without a store.
    if (!Platform::GetDevice().hasStore) return Translate("Promo/NoStore");
    const bool isAppGallery = GameManager::Instance->config.buildMarket == BuildMarket::AppGallery;
    return Translate(isAppGallery ? "Promo/AppGallery" : "Promo/GooglePlay");
}

void ShowRateDialog() {
    PlayClickSound();
    GameManager::Instance->uiManager->rateUsDialog->ShowDialog();
}

void OpenStorePage(std::string_view appId) {
    if (appId.empty()) return;
    const std::string& prefix = GameManager::Instance->config.appData.MarketScheme();
    // The id is encoded so that characters such as "&" stay part of it and do not alter the
    // address.
    Platform::GetDevice().opener->Open(prefix + Url::PercentEncode(appId));
}

}  // namespace Tessarune::PromoActions
