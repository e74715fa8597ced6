#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace Tessarune {

/// A triangulated area in world units.
struct PictureShape {
    std::vector<Vec2> vertices;
    /// Three vertex indices a triangle, wound clockwise.
    std::vector<std::uint32_t> triangles;
    Rect bounds;
    Color32 color;
    float depth = 0;
};

/// One region of a picture. It has at least one shape.
struct PictureLayer {
    std::string name;
    std::vector<PictureShape> shapes;
};

/// An imported picture: regions that never overlap, on a canvas centred on the origin. Its line art is the gaps
/// between them. Loaded pictures are shared and never changed.
struct VectorPicture {
    std::string name;
    Rect canvas;
    std::vector<PictureLayer> layers;
};

}  // namespace Tessarune
