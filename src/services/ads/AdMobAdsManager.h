#pragma once

#include "core/ads/AdsManager.h"
#include "platform/AdNetwork.h"

namespace Tessarune::Core {

/// The ads of the Google Play market, from the device's ad network. Once consent has started it, it keeps one banner,
/// one interstitial and one rewarded video, and replaces each after use. It lives on the root object.
class AdMobAdsManager : public AdsManager {
public:
    static constexpr std::string_view TAG = "[Ads] AdMob ";

    void Init() override;

    bool CanShowBanner() override;
    void LoadBanner() override;
    void HideBannerState(bool state) override;
    void RefreshBanner() override;

    /// Each of these two also starts a load when it finds no ad ready.
    bool CanShowInterstitialAd() override;
    bool CanShowRewardedAd(RewardedAdType type) override;

    void ShowInterstitial(Action onClosed) override;
    void ShowRewarded(RewardedAdType type, Action onComplete, Action onClosed, Action notLoaded,
                      const std::string& place) override;

    void OnDestroyed() override { _bannerView.reset(); }

protected:
    /// The names by which the network knows this game's three kinds of ad.
    struct UnitIds {
        std::string banner;
        std::string interstitial;
        std::string rewarded;
    };

    /// Those of the Google Play market.
    virtual UnitIds Units() const;

private:
    struct RewardedShow;

    void OnNetworkStarted(const std::vector<Platform::AdAdapterStatus>& adapters);
    Platform::AdRequest MakeRequest(const std::string& unitId) const;
    void LoadInterstitial();
    void LoadRewarded();

    void OnRewardEarned(RewardedShow& show);
    void OnRewardedClosed(const std::shared_ptr<RewardedShow>& show);
    void OnRewardedFailed(RewardedShow& show, const Platform::AdError& error);
    void WaitAndDoAction(double seconds, Action action) { CallAfter(seconds, std::move(action)); }

    std::unique_ptr<Platform::BannerAd> _bannerView;
    std::shared_ptr<Platform::FullScreenAd> _interstitialAd;
    std::shared_ptr<Platform::FullScreenAd> _rewardedAd;
};

}  // namespace Tessarune::Core
