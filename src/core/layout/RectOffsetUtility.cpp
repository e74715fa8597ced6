/*
 * Turns insets and banner heights from pixels into canvas units and shifts, resizes or pads the
 * rectangle by them. Init applies the starting values, and the subscription made in OnCreated
 * sends later banner heights through the same ApplyBanner. The steps add to the current geometry,
 * so Init is meant to run once.
 */
#include "core/layout/RectOffsetUtility.h"

#include "core/GameManager.h"
#include "engine/base/Screen.h"
#include "engine/ui/Layout.h"

namespace Tessarune::Utils {

void RectOffsetUtility::OnCreated() {
    if (!canvas) {
        Log::Error("{} Canvas reference is null.", object().name());
        return;
    }
    if (bannerAd) GameManager::Instance->config.onOffsetChange.Add(*this, &RectOffsetUtility::ApplyBanner);
}

void RectOffsetUtility::OnStart() {
    if (!initByUser) Init();
}

void RectOffsetUtility::Init() {
    if (!canvas) return;
    if (type == OffsetType::None) {
        Log::Error("{} - Offset type is not selected.", object().name());
        return;
    }
    if (topSafeArea) MakeRoom(true, GetScreen().topInset * androidCoefficient);
    if (bottomSafeArea) MakeRoom(false, GetScreen().bottomInset);
    if (bannerAd) ApplyBanner(GameManager::Instance->config.CurrentOffset());
}

void RectOffsetUtility::ApplyBanner(float height) {
    // Only the difference from the height already applied is added: 0, 100, 150 moves by 100 and
    // then by 50.
    MakeRoom(false, height - std::exchange(_appliedBanner, height));
}

void RectOffsetUtility::MakeRoom(bool isAtTop, float pixels) {
    if (type == OffsetType::None) return;
    const Vec2 shift(0, (isAtTop ? -pixels : pixels) / canvas->scaleFactor());
    // Compress at the top and Stretch at the bottom move the top edge; the opposite pairs move the
    // bottom edge.
    const bool movesTopEdge = isAtTop == (type == OffsetType::Compress);
    UiRect& area = rect();
    if (type == OffsetType::Pad) {
        if (const Handle<LayoutGroup>& layout = area.roles.layout) {
            (isAtTop ? layout->padding.top : layout->padding.bottom) += pixels / canvas->scaleFactor();
        }
    } else if (type == OffsetType::Move) {
        area.SetAnchoredPosition(area.anchoredPosition() + shift);
    } else if (movesTopEdge) {
        area.SetOffsetMax(area.offsetMax() + shift);
    } else {
        area.SetOffsetMin(area.offsetMin() + shift);
    }
}

}  // namespace Tessarune::Utils
