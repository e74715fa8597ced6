#pragma once

#include "core/config/AppDataConfig.h"
#include "core/config/ScenesConfig.h"
#include "engine/base/Event.h"

namespace Tessarune {

/// The build's switches and the run's stored state. The root object holds the only one; stored values are written at
/// once on every change.
class GameConfig {
public:
    static constexpr int kMenuSceneId = 0;
    static constexpr int kColoringSceneId = 1;

    /// Publications granted per day.
    int startPosts = 2;
    bool useOnlyFreeMode = false;
    /// Skips the catalogue download.
    bool useOfflineData = false;
    bool isTesting = false;
    bool isTestingNotifications = false;
    bool isTestingConsent = false;
    bool resetConsentOnLaunchApp = false;
    bool useTestStruct = false;
    /// A tab on the colouring screen that slides out frame times, draw calls and the picture's progress.
    bool showDebugPanel = false;
    ScenesConfig scenesConfig;
    AppDataConfig appData;
    BuildMarket buildMarket = BuildMarket::GooglePlay;

    bool isTablet = false;
    bool notificationsOn = false;
    bool isFirstPictureOpened = false;
    /// The number of earlier launches.
    int sessionId = 0;
    int currentSceneId = kMenuSceneId;

    /// The banner's height changed; in pixels.
    Event<float> onOffsetChange;
    /// The player flipped the notifications switch.
    Event<bool> onNotificationsToggled;

    /// From the settings under "game", "scenes" and "appData".
    static GameConfig FromSettings();

    void InitGameConfig();
    void SetInitValues();

    bool NotificationsOn() const { return notificationsOn; }
    bool IsFirstPictureOpened() const { return isFirstPictureOpened; }
    int SessionId() const { return sessionId; }
    bool IsTablet() const { return isTablet; }
    bool UseTestStruct() const { return isTesting && useTestStruct; }
    /// The pixels that the UI must leave free for the banner.
    float CurrentOffset() const { return _bannerSizePx; }

    /// Counts this launch in the store. `sessionId` keeps its value.
    void IncrementSessionId();
    void IncrementRewardedWatched();
    void SetFirstPictureOpened();
    void SetNotificationsState(bool state);
    /// Returns the new state.
    bool ToggleNotification();
    /// A change of one pixel or less is ignored.
    void SetBannerSize(float height);

private:
    float _bannerSizePx = 0;
};

}  // namespace Tessarune
