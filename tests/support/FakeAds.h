#pragma once

#include "platform/AdNetwork.h"

namespace Tessarune {

/// An ad network that shows nothing: the test raises the events of the ad on show, in any order it likes.
class FakeAds final : public Platform::AdNetwork {
public:
    /// Read at each load.
    bool hasInterstitials = false;
    bool hasRewarded = false;
    bool hasBanners = false;
    /// Read at each start: false leaves the network starting for ever.
    bool finishesStart = true;
    /// Read when a banner is made. The game leaves room for it whether or not it loads.
    float bannerHeight = 0;

    std::map<std::string, bool> consentMetadata;
    /// One for each start.
    std::vector<Platform::AdRequestRules> starts;
    std::vector<Platform::AdRequest> requests;
    std::vector<Platform::FullScreenAdKind> shows;
    int bannersMade = 0;
    bool isBannerShown = false;

    /// The events of the ad that was shown last.
    void Reward() const;
    void Close() const;
    void FailToShow() const;

    void SetConsentMetadata(const std::string& key, bool value) override { consentMetadata[key] = value; }
    void Start(const Platform::AdRequestRules& rules, const Owner& owner, StartCallback done) override;
    void Load(Platform::FullScreenAdKind kind, const Platform::AdRequest& request, const Owner& owner,
              LoadCallback done) override;
    std::unique_ptr<Platform::BannerAd> CreateBanner() override;

private:
    class Ad;
    class Banner;

    Platform::FullScreenAdEvents _shown;
};

}  // namespace Tessarune
