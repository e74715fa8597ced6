/*
 * Copies the flags of a Clearance onto a RectOffsetUtility that it adds to the rectangle's object,
 * and returns that component for further settings.
 */
#include "scenes/Clearance.h"

namespace Tessarune::Widgets {

Utils::RectOffsetUtility& KeepClear(UiRect& rect, Utils::OffsetType type, Clearance clearance) {
    auto& offset = rect.object().Add<Utils::RectOffsetUtility>();
    offset.type = type;
    offset.topSafeArea = clearance.notch;
    offset.bottomSafeArea = clearance.systemBar;
    offset.bannerAd = clearance.banner;
    // Looked up once, here, so a rectangle must be parented before the call.
    offset.canvas = rect.object().GetInParents<Canvas>();
    return offset;
}

}  // namespace Tessarune::Widgets
