#pragma once

#include <string>

#include "core/ads/AdsConfig.h"
#include "engine/base/Clock.h"
#include "engine/scene/Component.h"

namespace Tessarune {

enum class RewardedAdType { None = 0, GetAdPicture = 1, GetPost = 2 };

namespace Core {

/// What the game asks of ads, whichever store it is built for. The root object holds one for each market.
/// In a market's manager every show ends in exactly one of its callbacks, with the sound resumed. The manager
/// outlives scenes, so a caller wraps its callbacks in Bind.
class AdsManager : public Component {
public:
    Configs::AdsConfig config;
    bool adsInitializationCompleted = false;
    bool adsInitializing = false;
    /// When the last full-screen ad ended. It starts long ago.
    LocalTime lastTimeVideoAdShowed = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
    /// The type that was last asked for, which the retry dialogs ask for again.
    RewardedAdType rewardedAdTypeNowShowed = RewardedAdType::None;

    virtual void Init() {}
    virtual void ShowInterstitial(Action /*onClosed*/) {}
    virtual bool CanShowBanner() { return true; }
    virtual bool CanShowInterstitialAd() { return true; }
    virtual bool CanShowRewardedAd(RewardedAdType /*type*/) { return true; }

    /// Ends in `onComplete` (reward earned), `onClosed` (closed before the reward) or `notLoaded` (nothing to show).
    virtual void ShowRewarded(RewardedAdType type, Action /*onComplete*/, Action /*onClosed*/, Action /*notLoaded*/,
                              const std::string& /*place*/) {
        rewardedAdTypeNowShowed = type;
    }

    virtual void LoadBanner() {}
    virtual void HideBannerState(bool /*state*/) {}
    virtual void RefreshBanner() {}

    void UpdateLastTimeVideoAdShowed() { lastTimeVideoAdShowed = GetClock().LocalNow(); }
};

}  // namespace Core
}  // namespace Tessarune
