#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"

namespace Tessarune {

struct Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Flat triangles, never changed once made.
struct Mesh {
    std::vector<Vec2> vertices;
    /// One for each vertex, or none.
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> triangles;
    Rect bounds;

    /// Throws std::invalid_argument when an index or the number of uvs does not fit.
    static MeshPtr Create(std::vector<Vec2> vertices, std::vector<std::uint32_t> triangles, std::vector<Vec2> uvs = {});

    /// One unit square around the origin, with uv (0, 0) at its lower left.
    static MeshPtr Quad();
};

}  // namespace Tessarune
