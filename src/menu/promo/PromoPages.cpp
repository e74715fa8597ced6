#include "menu/promo/PromoPages.h"

#include "core/audio/SoundsVibroManager.h"

namespace Tessarune::PromoNew {
namespace {

// The click is heard out before the store takes over.
constexpr double kOpenDelay = 0.25;
constexpr double kOnlineOpenDelay = 0.2;

}  // namespace

void PromoPageRecommendApp::OnPageClick() {
    PlayClickSound();
    CallAfter(kOpenDelay, [this] { OpenMarket(); });
}

void PromoPageRecommendAppOnline::Setup(PromoItem item) {
    _item = std::move(item);
    appIcon->SetTexture(_item.loadedIcon);
}

void PromoPageRecommendAppOnline::OnPageClick() {
    PlayClickSound();
    CallAfter(kOnlineOpenDelay, [this] { OpenMarket(); });
}

}  // namespace Tessarune::PromoNew
