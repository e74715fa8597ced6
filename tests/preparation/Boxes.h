#pragma once

#include "engine/picture/PictureFile.h"

namespace Tessarune::Preparation {

inline PictureLayer MeshLayer(std::vector<Vec2> vertices, std::vector<std::uint32_t> triangles, Color32 color = kWhite,
                              float depth = 0) {
    const Rect bounds = BoundsOf(vertices);
    return {.shapes = {{std::move(vertices), std::move(triangles), bounds, color, depth}}};
}

/// A region one unit high that stands on the x axis, so its width is its area.
inline PictureLayer Box(float left, float width, Color32 color = kWhite, float depth = 0) {
    return MeshLayer({{left, 0}, {left, 1}, {left + width, 1}, {left + width, 0}}, {0, 1, 2, 0, 2, 3}, color, depth);
}

}  // namespace Tessarune::Preparation
