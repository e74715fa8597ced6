#pragma once

#include "platform/AdNetwork.h"

namespace Tessarune::Platform {

/// Our own promotion cards in the place of an ad network. They are part of the game: nothing is fetched, and nothing
/// about the player is used, so neither consent nor the request changes what is shown.
class PromotionAds final : public AdNetwork {
public:
    void SetConsentMetadata(const std::string&, bool) override {}
    void Start(const AdRequestRules& rules, const Owner& owner, StartCallback done) override;
    void Load(FullScreenAdKind kind, const AdRequest& request, const Owner& owner, LoadCallback done) override;
    std::unique_ptr<BannerAd> CreateBanner() override;
};

}  // namespace Tessarune::Platform
