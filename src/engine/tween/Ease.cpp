/*
 * Computes the easing curves, which start at 0 and end at 1. An "Out" curve is the matching "In"
 * curve turned round, written with the progress that remains; an "InOut" curve joins two half-size
 * pieces that meet at 0.5.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace Tessarune {
namespace {

// Falls below 0 before it rises to 1: with the default overshoot, t = 0.5 gives about -0.088.
float InBack(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

float Evaluate(Ease ease, float progress, float overshoot) {
    // Gives the two-sided back curve the same height of overshoot as the one-sided one.
    constexpr float kTwoSidedFactor = 1.525f;
    const float t = progress;
    const float rest = 1 - progress;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - rest * rest;
        case Ease::InOutQuad:
            // At 0.75 the rest is 0.25, which gives 1 - 2 * 0.0625 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic:
            return 1 - rest * rest * rest;
        case Ease::OutQuart:
            return 1 - rest * rest * rest * rest;
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::OutCirc:
            return std::sqrt(1 - rest * rest);
        case Ease::OutBack:
            return 1 - InBack(rest, overshoot);
        case Ease::InOutBack:
            overshoot *= kTwoSidedFactor;
            return t < 0.5f ? InBack(2 * t, overshoot) / 2 : 1 - InBack(2 * rest, overshoot) / 2;
    }
    return t;
}

}  // namespace Tessarune
