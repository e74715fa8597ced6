/*
 * Acts only while a list with items is neither gliding nor being dragged, and then stops it on a
 * page or sends it to one.
 */
#include "engine/ui/PageSnapper.h"

namespace Tessarune {
namespace {

/// In pages; far less than a pixel.
constexpr double kAtRest = 1e-4;

}  // namespace

void PageSnapper::OnUpdate() {
    if (pager->GetItemsCount() == 0 || pager->IsSmoothScrolling() || pager->scrollView().IsDragging()) return;

    const double position = pager->RowsScrolled();
    double page = std::round(position);
    // Without this, a list at rest would be given a new glide on every update.
    if (std::abs(position - page) < kAtRest) return pager->scrollView().StopMovement();

    const float forwardSpeed = -pager->scrollView().velocity().x;
    // With the default threshold, at 2.3 pages a forward speed of 600 leads to page 3, and one of
    // 400 to page 2.
    if (forwardSpeed > flickSpeed) page = std::ceil(position);
    if (forwardSpeed < -flickSpeed) page = std::floor(position);
    pager->SmoothScrollTo(std::clamp(static_cast<int>(page), 0, pager->GetItemsCount() - 1), glideSeconds);
}

}  // namespace Tessarune
