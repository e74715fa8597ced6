/*
 * Draws dots around a circle from the game time alone, so no state is kept between frames.
 */
#include "engine/ui/Spinner.h"

#include "engine/base/Clock.h"
#include "engine/render/Painter.h"

namespace Tessarune {

void Spinner::Paint(Painter& painter, const Rect& bounds) {
    constexpr int kDots = 8;
    constexpr double kTurnsPerSecond = 1.1;
    const float side = std::min(bounds.width, bounds.height);
    const auto lead = static_cast<float>(glm::fract(GameTime() * kTurnsPerSecond));
    for (int i = 0; i < kDots; ++i) {
        const float turn = static_cast<float>(i) / kDots;
        // The dot the lead has just reached is strongest and the one ahead of it weakest: with
        // lead 0.25, dot 2 gets 1 and dot 3, at fract(-0.125) = 0.875, gets 0.3.
        const float strength = glm::mix(1.0f, 0.2f, glm::fract(lead - turn));
        const Vec2 center = bounds.center() + Vec2(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn)) * side * 0.4f;
        const float size = side * glm::mix(0.12f, 0.2f, strength);
        painter.DrawBox({Rect::FromCenter(center, Vec2(size)), color().WithAlpha(color().a * strength), size});
    }
}

}  // namespace Tessarune
