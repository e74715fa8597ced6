/*
 * Plays an ad network for tests. Loads and starts are recorded and answered through AnswerLater,
 * while the events of a shown ad wait for the test to raise them. Show stores the ad's handlers in
 * the network's single _shown slot, and Reward, Close and FailToShow call them from there. Ads and
 * banners keep a reference to the network, so it must outlive them.
 */
#include "support/FakeAds.h"

#include "platform/AnswerLater.h"

namespace Tessarune {

using namespace Platform;

namespace {

const AdError kNoFill{3, "No fill"};

}  // namespace

class FakeAds::Ad final : public FullScreenAd {
public:
    Ad(FakeAds& network, FullScreenAdKind kind) : _network(network), _kind(kind) {}

    bool CanShow() const override { return !_wasShown; }

    void Show(const Owner& owner, FullScreenAdEvents events) override {
        _wasShown = true;
        _network.shows.push_back(_kind);
        // The reward handler may be missing, and an empty action then takes its place so that
        // Reward can still be called.
        _network._shown = {owner.Bind(events.onRewarded ? events.onRewarded : Action([] {})),
                           owner.Bind(events.onClosed), owner.Bind(events.onFailedToShow)};
    }

private:
    FakeAds& _network;
    FullScreenAdKind _kind;
    bool _wasShown = false;
};

class FakeAds::Banner final : public BannerAd {
public:
    explicit Banner(FakeAds& network) : _network(network) {}
    ~Banner() override { _network.isBannerShown = false; }

    float HeightInPixels() const override { return _network.bannerHeight; }

    void Load(const AdRequest& request, const Owner& owner, LoadCallback done) override {
        _network.requests.push_back(request);
        SetHidden(false);
        // The error travels as a pointer, null for success. It points at a namespace constant, so
        // it is still valid when the answer comes.
        AnswerLater(owner, std::move(done), _network.hasBanners ? nullptr : &kNoFill);
    }

    void SetHidden(bool hidden) override { _network.isBannerShown = _network.hasBanners && !hidden; }

private:
    FakeAds& _network;
};

// Each works on a copy, since a handler may show the next ad.

void FakeAds::Reward() const {
    FullScreenAdEvents(_shown).onRewarded();
}

void FakeAds::Close() const {
    FullScreenAdEvents(_shown).onClosed();
}

void FakeAds::FailToShow() const {
    FullScreenAdEvents(_shown).onFailedToShow({4, "Cannot show"});
}

void FakeAds::Start(const AdRequestRules& rules, const Owner& owner, StartCallback done) {
    starts.push_back(rules);
    if (finishesStart) AnswerLater(owner, std::move(done), std::vector{AdAdapterStatus{"Fake", true}});
}

void FakeAds::Load(FullScreenAdKind kind, const AdRequest& request, const Owner& owner, LoadCallback done) {
    requests.push_back(request);
    LoadResult result = kNoFill;
    // The flag is read now, not when the answer arrives. With its flag off, the result stays the
    // no-fill error.
    if (kind == FullScreenAdKind::Rewarded ? hasRewarded : hasInterstitials) result = std::make_shared<Ad>(*this, kind);
    AnswerLater(owner, std::move(done), std::move(result));
}

std::unique_ptr<BannerAd> FakeAds::CreateBanner() {
    ++bannersMade;
    return std::make_unique<Banner>(*this);
}

}  // namespace Tessarune
