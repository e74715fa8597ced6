/*
 * Opens the recommended game, fades its icon in, and fits the block to a tablet or a notched
 * phone.
 */
#include "menu/promo/PromoBlock.h"

#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/utils/DeviceUtils.h"
#include "platform/Device.h"

namespace Tessarune::Menu {

void PromoPageRecommend::OpenPromoApp() {
    PlayClickSound();
    Platform::GetDevice().opener->Open(promoUrlMarket);
}

void PromoPageRecommend::SetPromoIcon(TexturePtr texture) {
    constexpr float kFadeSeconds = 0.5f;
    // An older fade would go on changing the alpha that is reset below.
    KillTweens(*promoIcon);
    promoIcon->SetTexture(std::move(texture)).SetRenderAlpha(0);
    TweenRenderAlpha(*promoIcon, 1, kFadeSeconds);
}

void PromoResizeManager::OnStart() {
    if (GameManager::Instance->config.isTablet && DeviceUtils::IsTablet())
        promoPanel->SetSizeDelta(promoPanelSizeDelta);
    // Calls the override below, which leaves a tablet's block where it is.
    MoveIfNeeded();
}

void PromoResizeManager::MoveIfNeeded() {
    if (!DeviceUtils::IsTablet()) SimpleNotchMover::MoveIfNeeded();
}

}  // namespace Tessarune::Menu
