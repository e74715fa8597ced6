#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace Tessarune::Coloring {

/// The point and the hit tolerance, in world units.
using OnTapEvent = Event<Vec2, float>;
/// From 0 to 1.
using OnLongTapProgressEvent = Event<float>;
/// The finger, in screen pixels.
using OnLongTapEvent = Event<Vec2>;
/// The finger, in screen pixels, and the camera's size as a share of its largest.
using OnLongTapStartEvent = Event<Vec2, float>;
/// The smallest label that is worth showing at the present zoom.
using UpdateZoomEvent = Event<float>;
/// A by-numbers colour id.
using OnPaletteButtonClick = Event<int>;

}  // namespace Tessarune::Coloring
