/*
 * Builds the configuration in two steps: FromSettings reads the build's switches, and
 * InitGameConfig then fills in what the device and the key-value store know. After that the
 * setters change the member and the store together, while the two counters touch the store alone.
 * A new banner height, or a notifications switch flipped by ToggleNotification, is also announced
 * by an event.
 */
#include "core/config/GameConfig.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/session/CommonStrings.h"
#include "core/utils/DeviceUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Settings.h"

namespace Tessarune {
namespace {

constexpr int kHighestCount = 2147483645;
constexpr float kBannerTolerancePx = 1;

void IncrementStored(std::string_view key) {
    // The count is capped before the addition, so it cannot overflow: 4 becomes 5, while a stored
    // 2147483645 is first lowered to 2147483644 and ends at 2147483645 again.
    GetStore().SetInt(key, std::min(GetStore().GetInt(key), kHighestCount - 1) + 1);
}

}  // namespace

GameConfig GameConfig::FromSettings() {
    const Json& game = GetSettings().at("game");
    GameConfig config;
    config.startPosts = game.at("startPosts");
    config.useOnlyFreeMode = game.at("useOnlyFreeMode");
    config.useOfflineData = game.at("useOfflineData");
    config.isTesting = game.at("isTesting");
    config.isTestingNotifications = game.at("isTestingNotifications");
    config.isTestingConsent = game.at("isTestingConsent");
    config.resetConsentOnLaunchApp = game.at("resetConsentOnLaunchApp");
    config.useTestStruct = game.at("useTestStruct");
    config.showDebugPanel = game.at("showDebugPanel");
    config.scenesConfig = ScenesConfig::FromSettings();
    config.appData = AppDataConfig::FromSettings();
    config.buildMarket = ConfiguredBuildMarket();
    return config;
}

void GameConfig::InitGameConfig() {
    SetInitValues();
    isTablet = DeviceUtils::IsTablet();
    // The stored height is restored without raising onOffsetChange, so whoever lays out the UI at
    // the start has to read CurrentOffset.
    _bannerSizePx = GetStore().GetFloat(CommonStrings::BannerSizeKey);
}

void GameConfig::SetInitValues() {
    const KeyValueStore& store = GetStore();
    notificationsOn = store.GetSwitch(CommonStrings::NotificationsKey, true);
    isFirstPictureOpened = store.GetSwitch(CommonStrings::FirstPictureOpenedKey, false);
    sessionId = store.GetInt(CommonStrings::SessionIdKey);
}

void GameConfig::IncrementSessionId() {
    IncrementStored(CommonStrings::SessionIdKey);
}

void GameConfig::IncrementRewardedWatched() {
    IncrementStored(CommonStrings::RewardedWatchedKey);
}

void GameConfig::SetFirstPictureOpened() {
    isFirstPictureOpened = true;
    GetStore().SetSwitch(CommonStrings::FirstPictureOpenedKey, true);
}

void GameConfig::SetNotificationsState(bool state) {
    notificationsOn = state;
    GetStore().SetSwitch(CommonStrings::NotificationsKey, state);
}

bool GameConfig::ToggleNotification() {
    // The state is stored before the event is raised, so listeners find the member and the store
    // already changed. SetNotificationsState by itself raises nothing.
    SetNotificationsState(!notificationsOn);
    onNotificationsToggled(notificationsOn);
    return notificationsOn;
}

void GameConfig::SetBannerSize(float height) {
    // The comparison is with the last accepted height, not the last reported one: from 50, a
    // report of 51 is dropped, and 51.5 then passes because it is 1.5 away from 50.
    if (std::abs(height - _bannerSizePx) <= kBannerTolerancePx) return;
    _bannerSizePx = height;
    GetStore().SetFloat(CommonStrings::BannerSizeKey, height);
    onOffsetChange(height);
}

}  // namespace Tessarune
