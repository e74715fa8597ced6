#pragma once

#include "engine/base/Math.h"

namespace Tessarune {

/// The screen as the game sees it: pixels from the lower left corner. Its size is fixed for a run. A resized window
/// only changes how finely the renderer draws it, so nothing that was measured in pixels goes stale.
struct Screen {
    int width = 540;
    int height = 1170;
    /// Pixels under the notch and under the system bar.
    float topInset = 0;
    float bottomInset = 0;

    Vec2 size() const { return {width, height}; }
    Rect bounds() const { return Rect::FromCorners({0, 0}, size()); }
    Rect safeArea() const { return Rect::FromCorners({0, bottomInset}, size() - Vec2(0, topInset)); }
    float aspect() const { return size().x / size().y; }
};

Screen& GetScreen();

}  // namespace Tessarune
