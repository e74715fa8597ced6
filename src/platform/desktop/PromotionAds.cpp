/*
 * Fills the role of an ad network with cards and a banner that an AdPresenter on the stage draws.
 * Load ties a card to the presenter active at that moment, and Show later hands it the kind and
 * the callbacks. A banner looks up its own presenter when it is created.
 */
#include "platform/desktop/PromotionAds.h"

#include "engine/scene/Stage.h"
#include "platform/AnswerLater.h"
#include "platform/Presenters.h"

namespace Tessarune::Platform {
namespace {

const AdError kNoPresenter{1, "There is nothing to draw the card"};
const AdError kAlreadyShown{2, "The card has been shown already"};

Handle<AdPresenter> FindPresenter() {
    return GetStage().FindActive<AdPresenter>();
}

// An empty action is tested only when called, so the presenter can call either callback without
// checking it.
Action Tied(const Owner& owner, Action action) {
    return owner.Bind([action = std::move(action)] {
        if (action) action();
    });
}

class PromotionCard final : public FullScreenAd {
public:
    PromotionCard(FullScreenAdKind kind, Handle<AdPresenter> presenter)
        : _kind(kind), _presenter(std::move(presenter)) {}

    bool CanShow() const override { return _presenter && !_wasShown; }

    void Show(const Owner& owner, FullScreenAdEvents events) override {
        if (!CanShow()) {
            AnswerLater(owner, std::move(events.onFailedToShow), _wasShown ? kAlreadyShown : kNoPresenter);
            return;
        }
        // Set before the presenter is called, so that a second Show made from within ShowCard is
        // refused.
        _wasShown = true;
        _presenter->ShowCard(_kind, {.onRewarded = Tied(owner, std::move(events.onRewarded)),
                                     .onClosed = Tied(owner, std::move(events.onClosed))});
    }

private:
    FullScreenAdKind _kind;
    Handle<AdPresenter> _presenter;
    bool _wasShown = false;
};

class PromotionBanner final : public BannerAd {
public:
    ~PromotionBanner() override { SetHidden(true); }

    float HeightInPixels() const override { return _presenter ? _presenter->BannerHeightInPixels() : 0; }

    void Load(const AdRequest&, const Owner& owner, LoadCallback done) override {
        // Must come before SetHidden, which ignores calls until the banner is loaded.
        _isLoaded = true;
        SetHidden(false);
        AnswerLater(owner, std::move(done), _presenter ? nullptr : &kNoPresenter);
    }

    void SetHidden(bool hidden) override {
        // A call before Load is dropped, not remembered: Load shows the banner even after an
        // earlier SetHidden(true).
        if (_presenter && _isLoaded) _presenter->SetBannerShown(!hidden);
    }

private:
    // Looked up once. A banner created without a presenter stays without one, and its Load answers
    // with kNoPresenter.
    Handle<AdPresenter> _presenter = FindPresenter();
    bool _isLoaded = false;
};

}  // namespace

void PromotionAds::Start(const AdRequestRules&, const Owner& owner, StartCallback done) {
    const AdAdapterStatus cards{.name = "Promotion cards", .isReady = static_cast<bool>(FindPresenter())};
    AnswerLater(owner, std::move(done), std::vector{cards});
}

void PromotionAds::Load(FullScreenAdKind kind, const AdRequest&, const Owner& owner, LoadCallback done) {
    // The error stands unless a presenter is found to replace it with a card.
    LoadResult result = kNoPresenter;
    if (const Handle<AdPresenter> presenter = FindPresenter())
        result = std::make_shared<PromotionCard>(kind, presenter);
    AnswerLater(owner, std::move(done), std::move(result));
}

std::unique_ptr<BannerAd> PromotionAds::CreateBanner() {
    return std::make_unique<PromotionBanner>();
}

}  // namespace Tessarune::Platform
