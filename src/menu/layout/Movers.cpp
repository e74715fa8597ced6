/*
 * Shifts rectangles to suit the notch or a tablet. Every shift is added to the current position,
 * so repeating one would push the rectangle further.
 */
#include "menu/layout/Movers.h"

#include "core/utils/DeviceUtils.h"
#include "menu/layout/SafeAreaDetection.h"

namespace Tessarune::Menu {
namespace {

void MoveBy(UiRect& rect, Vec2 move) {
    rect.SetAnchoredPosition(rect.anchoredPosition() + move);
}

}  // namespace

void SimpleNotchMover::OnEnabled() {
    SafeAreaDetection::OnSafeAreaChanged.Add(*this, &SimpleNotchMover::MoveIfNeeded);
}

void SimpleNotchMover::OnDisabled() {
    SafeAreaDetection::OnSafeAreaChanged.Remove(*this);
}

void SimpleNotchMover::MoveIfNeeded() {
    // Raises the flag and tests its old value in one step, so only the first call moves.
    if (std::exchange(_alreadyMoved, true)) return;
    // A 90 pixel inset at scale factor 3 moves the rectangle down by 30 units.
    MoveBy(rect(), {0, -GetScreen().topInset / canvas->scaleFactor()});
}

void TabletWideMover::OnStart() {
    if (DeviceUtils::IsTablet()) MoveBy(rect(), {0, notchOffset / canvas->scaleFactor()});
}

void SideMover::OnStart() {
    if (!DeviceUtils::IsTablet()) return;
    // With both flags set, the two shifts cancel out.
    if (needMoveLeftOnTabletWide) MoveBy(rect(), {-xOffset, 0});
    if (needMoveRightOnTabletWide) MoveBy(rect(), {xOffset, 0});
}

}  // namespace Tessarune::Menu
