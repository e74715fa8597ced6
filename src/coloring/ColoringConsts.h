/*
 * Fixed colours, canvas sizes and times for the colouring scene.
 */
#pragma once

#include "engine/base/Color.h"

namespace Tessarune::Coloring::ColoringConsts {

inline constexpr Color32 WhiteColor32 = kWhite;
inline constexpr Color32 LayerHighlightColor32{200, 200, 200, 255};
inline constexpr Color32 NumberDefaultColor32{140, 140, 140, 255};
inline constexpr Color32 NumberHighlightColor32{60, 60, 60, 255};

// Canvas units
inline constexpr Vec2 SelectedPaletteProgressSize{191, 191};
inline constexpr Vec2 UnselectedPaletteProgressSize{134, 134};
inline constexpr Vec2 PaletteColorSize{206, 206};
inline constexpr Vec2 SelectedPaletteColorSize{163, 163};
inline constexpr Vec2 UnselectedPaletteColorSize{145, 145};

// Seconds
inline constexpr float DisablingPaletteButtonTime = 0.5f;
// The glide into the finish frame and the wait before the first replay both take this long, so the
// replay starts about when the glide ends.
inline constexpr float ShowingFinalScreenTime = 1;

}  // namespace Tessarune::Coloring::ColoringConsts
