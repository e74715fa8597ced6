#pragma once

#include "engine/input/Input.h"
#include "support/SteppedEngine.h"

namespace Tessarune {

/// Drags one finger through the real input path, for tests that run no whole game. With `holdSeconds` it rests before
/// it lifts, so nothing is flung.
inline void DragFinger(SteppedEngine& engine, Vec2 from, Vec2 move, int frames = 10, double holdSeconds = 0) {
    GetInput().PushPointerDown(0, from);
    engine.RunFrames();
    for (int frame = 1; frame <= frames; ++frame) {
        GetInput().PushPointerMove(0, from + move * static_cast<float>(frame) / static_cast<float>(frames));
        engine.RunFrames();
    }
    engine.RunSeconds(holdSeconds);
    GetInput().PushPointerUp(0, from + move);
    engine.RunFrames();
}

}  // namespace Tessarune
