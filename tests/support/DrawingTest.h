#pragma once

#include "engine/render/Renderer.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

namespace Tessarune {

/// As EngineTest, with a GL context, so that a test can read real pixels.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        options.draws = true;
        StartEngine();
    }
    ~DrawingTest() override { StopEngine(); }

    static Color32 ColorAt(Vec2 point) {
        return GetRenderer().ReadScreen().GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

private:
    Window _window{{.size = glm::ivec2(16), .isOffscreen = true}};
};

}  // namespace Tessarune
