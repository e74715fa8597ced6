#pragma once

namespace Tessarune {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutQuart,
    OutSine,
    InOutSine,
    OutCirc,
    OutBack,
    InOutBack
};

inline constexpr float kDefaultOvershoot = 1.70158f;

/// Maps progress from 0 to 1 along a curve. The overshoot shapes the two back curves only.
float Evaluate(Ease ease, float progress, float overshoot = kDefaultOvershoot);

}  // namespace Tessarune
