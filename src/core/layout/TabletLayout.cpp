/*
 * Replaces a rectangle's position, edges, size or scale, coordinate by coordinate, with kKeep
 * leaving the current value. On a phone both OnStart methods return before changing anything.
 */
#include "core/layout/TabletLayout.h"

#include "core/utils/DeviceUtils.h"

namespace Tessarune::Utils {
namespace {

Vec2 Override(Vec2 current, Vec2 wanted) {
    return {wanted.x == TabletLayout::kKeep ? current.x : wanted.x,
            wanted.y == TabletLayout::kKeep ? current.y : wanted.y};
}

}  // namespace

void TabletLayout::Reshape() {
    UiRect& area = rect();
    if (isCompressStretch) {
        // offsetMax counts outward, so it is negated to match the inward distances and negated
        // back: a right distance of 20 is stored as -20.
        area.SetOffsets(Override(area.offsetMin(), {newOffsetLeft, newOffsetBottom}),
                        -Override(-area.offsetMax(), {newOffsetRight, newOffsetTop}));
    }
    if (isChangeWidthHeight) area.SetSize(Override(area.size(), {newWidth, newHeight}));
    if (isChangeScale) object().SetLocalScale(Override(object().localScale(), {newScaleX, newScaleY}));
}

void TabletUtils::OnStart() {
    if (!DeviceUtils::IsTablet()) return;
    // The fallback is a zero shift, so kKeep adds nothing on that axis.
    if (isMove) rect().SetAnchoredPosition(rect().anchoredPosition() + Override({0, 0}, addXYPosition));
    Reshape();
}

void TabletRectOffset::OnStart() {
    PhoneType type = PhoneType::Phone;
    if (!DeviceUtils::IsTablet(type)) return;
    const bool isWide = type == PhoneType::TabletWide;
    // A wide tablet leaves on OnlySlimTablet, a slim one on OnlyWideTablet.
    if (useIn == (isWide ? UseType::OnlySlimTablet : UseType::OnlyWideTablet)) return;

    if (isMove) {
        const Vec2 positionForClass = isWide ? newPositionWide : newPositionSlim;
        const Vec2 position = isMoveAnyTablet() ? positionForClass : newPosition;
        rect().SetAnchoredPosition(Override(rect().anchoredPosition(), position));
    }
    Reshape();
}

}  // namespace Tessarune::Utils
