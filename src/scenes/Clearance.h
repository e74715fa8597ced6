#pragma once

#include "core/layout/RectOffsetUtility.h"

namespace Tessarune::Widgets {

/// What a rectangle keeps clear of.
struct Clearance {
    /// The top inset.
    bool notch = false;
    /// The bottom inset.
    bool systemBar = false;
    /// Followed as it comes and goes.
    bool banner = false;
};

/// Puts a RectOffsetUtility on the rectangle, which makes room for what `clearance` names when the scene starts, in the
/// way that `type` says. The rectangle must be under a canvas.
Utils::RectOffsetUtility& KeepClear(UiRect& rect, Utils::OffsetType type, Clearance clearance);

}  // namespace Tessarune::Widgets
