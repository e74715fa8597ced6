#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Color.h"

namespace Tessarune {

/// Of two opaque colours, as accessibility guidelines measure it: from 1 (the same) to 21 (black on white).
inline double ContrastRatio(Color32 one, Color32 other) {
    const auto luminance = [](Color32 color) {
        const auto linear = [](std::uint8_t channel) {
            const double value = channel / 255.0;
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    };
    const auto [darker, lighter] = std::minmax(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace Tessarune
