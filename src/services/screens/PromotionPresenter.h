#pragma once

#include "engine/scene/SceneObject.h"
#include "platform/Presenters.h"
#include "services/screens/AdCard.h"

namespace Tessarune {

/// Shows our own promotions where the device has no ad network. Banners and cards each take the promoted apps in
/// turn, and exist only while they show. It lives on the root object.
class PromotionPresenter : public Platform::AdPresenter {
public:
    struct Promotion {
        ObjectTemplate<UiRect> banner;
        ObjectTemplate<AdCard> card;
    };

    /// At least one.
    std::vector<Promotion> promotions;
    /// As large as the banner.
    Handle<UiRect> bannerSlot;
    Handle<SceneObject> cardCanvas;

    float BannerHeightInPixels() const override { return bannerSlot->ScreenBounds().size().y; }
    float CoveredHeightInPixels() const override { return _banner ? bannerSlot->ScreenBounds().max().y : 0; }
    void SetBannerShown(bool shown) override;
    void ShowCard(Platform::FullScreenAdKind kind, Platform::FullScreenAdEvents events) override;

private:
    Handle<SceneObject> _banner;
    std::size_t _bannersShown = 0;
    std::size_t _cardsShown = 0;
};

}  // namespace Tessarune
