#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "menu/layout/Movers.h"
#include "menu/promo/PromoActions.h"

/// The parts of a promo block whose pages are all laid out in the scene and need no PromoPanel.
namespace Tessarune::Menu {

enum class PromoPageType { DailyPic = 0, Recommend = 2, Main = 3, RateUs = 4 };

class PromoBlockManager : public Component {};
class PromoButtonManager : public Component {};

class PromoPageBase : public Component {
public:
    PromoPageType type = PromoPageType::DailyPic;
};

class PromoPageMain : public PromoPageBase {};

class PromoPageRateUs : public PromoPageBase {
public:
    void OnRateClick() { PromoActions::ShowRateDialog(); }
};

class PromoPageRecommend : public PromoPageBase {
public:
    Handle<Label> recommendedText;
    Handle<UiImage> promoIcon;
    std::string promoUrlMarket;

    void OpenPromoApp();
    void SetPromoUrlMarket(std::string url) { promoUrlMarket = std::move(url); }
    /// Fades it in.
    void SetPromoIcon(TexturePtr texture);

    void OnStart() override { recommendedText->SetText(PromoActions::StoreText()); }
};

/// Gives the block its tablet size or, on a phone, moves it from under the notch.
class PromoResizeManager : public SimpleNotchMover {
public:
    Handle<UiRect> promoPanel;
    Vec2 promoPanelSizeDelta{0, 0};

    void MoveIfNeeded() override;

    void OnStart() override;
};

}  // namespace Tessarune::Menu
