/*
 * Hangs the consent, ads, analytics and notification components on named children of the root
 * object, and stores them in the GameManager fields through which other code reaches them.
 * BuildServices runs the four helpers and then adds the notice toast. The ads and notification
 * helpers first read a config from the stored settings and then hand it to both of their platform
 * components. Nothing here checks the platform: both ad managers and both notifiers are built, and
 * the choice between them is made elsewhere.
 */
#include "scenes/services/Services.h"

#include "core/GameManager.h"
#include "engine/storage/Settings.h"
#include "scenes/services/DeviceScreens.h"
#include "scenes/services/Promotions.h"
#include "services/ads/AdMobAdsManager.h"
#include "services/ads/AppGalleryAdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/consent/ConsentManager.h"
#include "services/consent/iOSTrackingManager.h"
#include "services/notifications/NotificationAndroid.h"
#include "services/notifications/NotificationIos.h"
#include "services/notifications/NotificationsManager.h"
#include "services/screens/NoticeToast.h"

namespace Tessarune::Scenes {
namespace {

void AddConsent(GameManager& game) {
    SceneObject& object = game.object().AddChild("Consent");
    game.consentManager = object.Add<ConsentManager>();
    game.iOSTrackingManager = object.Add<iOSTrackingManager>();
    BuildConsentForm(object);
}

void AddAds(GameManager& game) {
    auto config = Configs::AdsConfig::FromSettings(GetSettings());
    // The market goes in before the config is handed out, because each manager gets its own copy
    // of this local value and would miss a later change.
    config.SetBuildMarket(game.config.buildMarket);

    SceneObject& object = game.object().AddChild("Ads");
    game.googlePlayAdsManager = object.Add<Core::AdMobAdsManager>();
    game.googlePlayAdsManager->config = config;
    game.appGalleryAdsManager = object.Add<Core::AppGalleryAdsManager>();
    game.appGalleryAdsManager->config = config;
    BuildPromotions(object, game.config.appData);
}

void AddAnalytics(GameManager& game) {
    SceneObject& object = game.object().AddChild("Analytics");
    game.analytics = object.Add<AnalyticsManager>();
    game.analytics->firebase = object.Add<FirebaseManager>();
    game.analytics->appsflyer = object.Add<AppsFlyerManager>();
}

void AddNotifications(GameManager& game) {
    const auto config = NotificationsConfig::FromSettings(GetSettings());
    SceneObject& object = game.object().AddChild("Notifications");
    auto& manager = object.Add<NotificationsManager>();
    manager.notificationAndroid = object.Add<NotificationAndroid>();
    manager.notificationAndroid->config = config;
    manager.notificationIos = object.Add<NotificationIos>();
    manager.notificationIos->config = config;
    game.notificationsManager = manager;
    // Subscribes last, so that a toggle finds both notifiers and their configs in place.
    game.config.onNotificationsToggled.Add(manager, &NotificationsManager::UpdateState);
}

}  // namespace

void BuildServices(GameManager& game) {
    AddConsent(game);
    AddAds(game);
    AddAnalytics(game);
    AddNotifications(game);
    game.noticeToast = BuildNoticeToast(game.object());
}

}  // namespace Tessarune::Scenes
