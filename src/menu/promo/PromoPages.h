#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "menu/promo/PromoActions.h"
#include "menu/promo/PromoStruct.h"

namespace Tessarune::Struct {

enum class PromoPageType { None = 0, Main = 1, Rate = 2, Recommend = 4 };

}

/// The pages of the promo carousel.
namespace Tessarune::PromoNew {

class PromoPageBase : public Component {
public:
    Struct::PromoPageType type = Struct::PromoPageType::None;
};

class PromoPageMain : public PromoPageBase {};

class PromoPageRate : public PromoPageBase {
public:
    void OnRateClick() { PromoActions::ShowRateDialog(); }
};

/// Recommends an app that the game knows of by itself.
class PromoPageRecommendApp : public PromoPageBase {
public:
    std::string googlePlayAppId;

    const std::string& appId() const { return googlePlayAppId; }

    void OnPageClick();
    void OpenMarket() { PromoActions::OpenStorePage(appId()); }
};

/// Recommends an app of the downloaded list. The icon is freed with the page.
class PromoPageRecommendAppOnline : public PromoPageBase {
public:
    Handle<UiImage> appIcon;
    Handle<Label> text;

    void Setup(PromoItem item);
    void OnPageClick();
    void OpenMarket() { PromoActions::OpenStorePage(_item.app); }

    void OnStart() override { text->SetText(PromoActions::StoreText()); }

private:
    PromoItem _item;
};

}  // namespace Tessarune::PromoNew
