/*
 * Instantiates banners and cards from the list of promotions, with a separate running count for
 * each.
 */
#include "services/screens/PromotionPresenter.h"

namespace Tessarune {

void PromotionPresenter::SetBannerShown(bool shown) {
    // Showing a banner that already shows neither stacks a second one nor advances the count.
    if (shown && !_banner) {
        _banner = promotions[_bannersShown++ % promotions.size()].banner.Instantiate(bannerSlot->object()).object();
    } else if (!shown && _banner) {
        _banner->DestroyNow();
    }
}

void PromotionPresenter::ShowCard(Platform::FullScreenAdKind kind, Platform::FullScreenAdEvents events) {
    promotions[_cardsShown++ % promotions.size()].card.Instantiate(*cardCanvas).Begin(kind, std::move(events));
}

}  // namespace Tessarune
