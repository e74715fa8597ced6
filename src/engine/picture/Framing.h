#pragma once

#include <algorithm>

#include "engine/base/Math.h"

namespace Tessarune {

/// Previews, thumbnails and the finish screen show the square of a canvas's shorter side, centred unless an offset
/// moves it along the longer side. This is the offset held to what keeps that square on the canvas, which is none
/// at all for a square canvas.
inline float ClampFrameOffset(Vec2 canvasSize, float offset) {
    const float room = std::abs(canvasSize.x - canvasSize.y) / 2;
    return std::clamp(offset, -room, room);
}

}  // namespace Tessarune
