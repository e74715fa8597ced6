/*
 * Checks and builds immutable meshes, so that users such as MeshBatcher can index the vertices
 * without tests of their own.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

#include "engine/picture/PictureFile.h"

namespace Tessarune {

MeshPtr Mesh::Create(std::vector<Vec2> vertices, std::vector<std::uint32_t> triangles, std::vector<Vec2> uvs) {
    // With four vertices, index 3 passes and 4 throws.
    const auto isOutside = [&vertices](std::uint32_t index) { return index >= vertices.size(); };
    if (triangles.size() % 3 != 0 || std::any_of(triangles.begin(), triangles.end(), isOutside) ||
        (!uvs.empty() && uvs.size() != vertices.size())) {
        throw std::invalid_argument("The parts of a mesh do not fit together");
    }
    // Must come before the vertices are moved away. Note that Mesh holds uvs before triangles,
    // unlike the parameters.
    const Rect bounds = BoundsOf(vertices);
    return std::make_shared<Mesh>(Mesh{std::move(vertices), std::move(uvs), std::move(triangles), bounds});
}

MeshPtr Mesh::Quad() {
    // Built on the first call and shared from then on; both triangles run clockwise.
    static const MeshPtr quad = Create({{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}, {0, 1, 2, 0, 2, 3},
                                       {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    return quad;
}

}  // namespace Tessarune
