/*
 * Answers questions about a picture's layers: which one a point hits, what colours they have, how
 * large they are and where a label has the most room. Hit tests go from layer to shape to
 * triangle, and the area and label functions walk the same triangle lists. Several functions read
 * only a layer's first shape, so each layer needs at least one. No state is kept between calls.
 */
#include "coloring/picture/SvgUtils.h"

#include <array>

#include "core/GameManager.h"

namespace Tessarune::Coloring::SvgUtils {
namespace {

// Compared with squared distances, so points less than 0.00001 apart count as one.
constexpr float kSamePointSquared = 1e-10f;
// A squared distance too: candidates more than about 3.16 from every vertex all score the same.
constexpr float kLargestLabelScore = 10;

struct Triangle {
    Vec2 a;
    Vec2 b;
    Vec2 c;

    // Sign gives twice the signed area, and its absolute value makes the winding irrelevant.
    float Area() const { return std::abs(Sign(a, b, c)) / 2; }
    Vec2 Centroid() const { return (a + b + c) / 3.0f; }
};

std::size_t TriangleCount(const PictureShape& shape) {
    return shape.triangles.size() / 3;
}

Triangle TriangleAt(const PictureShape& shape, std::size_t index) {
    // The triangle list holds vertex indices in threes, so triangle 2 reads entries 6, 7 and 8.
    const auto corner = [&](std::size_t offset) { return shape.vertices[shape.triangles[3 * index + offset]]; };
    return {corner(0), corner(1), corner(2)};
}

float SquaredDistance(Vec2 from, Vec2 to) {
    return glm::dot(to - from, to - from);
}

bool IsInsideAnyShape(const PictureLayer& layer, Vec2 point) {
    return std::ranges::any_of(layer.shapes, [&](const PictureShape& shape) { return InsideShape(shape, point); });
}

bool HasVertexNear(const PictureLayer& layer, Vec2 point, float tolerance) {
    return std::ranges::any_of(layer.shapes.front().vertices,
                               [&](Vec2 vertex) { return glm::distance(vertex, point) < tolerance; });
}

/// `idAt` gives the layer to try in each of `count` places.
template <class IdAt>
int FindTappedLayer(Layers layers, std::size_t count, IdAt idAt, Vec2 point, float tolerance) {
    // Every layer is tried for an exact hit before any near miss counts. In a single pass, an
    // early layer with a vertex close by would win over a later one that contains the point.
    for (std::size_t i = 0; i < count; ++i) {
        if (IsInsideAnyShape(layers[idAt(i)], point)) return idAt(i);
    }
    if (tolerance <= 0) return kNoLayer;
    for (std::size_t i = 0; i < count; ++i) {
        if (HasVertexNear(layers[idAt(i)], point, tolerance)) return idAt(i);
    }
    return kNoLayer;
}

// The centroid, the three edge midpoints, and the three points halfway between them: weights of 4,
// 4, 4 and 6, 6, 0 twelfths average to 5, 5, 2.
std::array<Vec2, 7> LabelCandidates(const Triangle& triangle) {
    const auto [a, b, c] = triangle;
    return {triangle.Centroid(),
            (a + b) / 2.0f,
            (b + c) / 2.0f,
            (c + a) / 2.0f,
            (5.0f * a + 5.0f * b + 2.0f * c) / 12.0f,
            (5.0f * a + 2.0f * b + 5.0f * c) / 12.0f,
            (2.0f * a + 5.0f * b + 5.0f * c) / 12.0f};
}

}  // namespace

int GetUncoloredLayerAtPoint(Layers layers, Vec2 point, float tolerance) {
    const auto idAt = [](std::size_t i) { return static_cast<int>(i); };
    return FindTappedLayer(layers, layers.size(), idAt, point, tolerance);
}

// The order of the ids sets the priority, and the result is a layer id, not a place in the list:
// with ids 4 and 2 both under the point, it is 4. Each id must be a valid index into the layers.
int GetUncoloredLayerAtPoint(Layers layers, std::span<const int> layerIds, Vec2 point, float tolerance) {
    if (layers.empty()) return kNoLayer;
    const auto idAt = [&](std::size_t i) { return layerIds[i]; };
    return FindTappedLayer(layers, layerIds.size(), idAt, point, tolerance);
}

int GetHighestLayerAtPoint(Layers layers, Vec2 point) {
    // The signed counter lets an empty picture start at -1 and skip the loop.
    for (int id = static_cast<int>(layers.size()) - 1; id >= 0; --id) {
        if (IsInsideAnyShape(layers[id], point)) return id;
    }
    return kNoLayer;
}

bool InsideShape(const PictureShape& shape, Vec2 point) {
    // Spares the walk over the triangles for points that are clearly outside.
    if (!shape.bounds.Contains(point)) return false;
    for (std::size_t i = 0; i < TriangleCount(shape); ++i) {
        const auto [a, b, c] = TriangleAt(shape, i);
        if (PointInTriangle(point, a, b, c)) return true;
    }
    return false;
}

bool PointInTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    // With all three corners in one place every Sign below is 0, and any point at all would pass
    // as inside.
    if (SquaredDistance(a, b) < kSamePointSquared && SquaredDistance(a, c) < kSamePointSquared) {
        return SquaredDistance(point, a) < kSamePointSquared;
    }
    // Inside means on the same side of all three edges, whichever way the triangle winds. For (0,
    // 0), (1, 0), (0, 1) the point (0.2, 0.2) gives 0.2, 0.6 and 0.2, which agree.
    const bool side = Sign(point, a, b) <= 0;
    return side == (Sign(point, b, c) <= 0) && side == (Sign(point, c, a) <= 0);
}

// A cross product: twice the area of the triangle, positive when p, q, r run counterclockwise with
// y up. For (0, 0), (1, 0), (0, 1) it is 1.
float Sign(Vec2 p, Vec2 q, Vec2 r) {
    return (p.x - r.x) * (q.y - r.y) - (q.x - r.x) * (p.y - r.y);
}

bool IsPointAtLayer(std::string_view /*layerName*/, Shapes shapes, Vec2 point) {
    // Unlike the tap lookups, where one shape is enough, this needs the point in every shape; with
    // no shapes it is true.
    return std::ranges::all_of(shapes, [&](const PictureShape& shape) { return InsideShape(shape, point); });
}

int GetActiveLayersCount(Layers layers) {
    // Without a game manager the layers count as if the flag were off.
    return GetActiveLayersCount(layers, GameManager::Instance && GameManager::Instance->config.useOnlyFreeMode);
}

int GetActiveLayersCount(Layers layers, bool useOnlyFreeMode) {
    return static_cast<int>(std::ranges::count_if(layers, [&](const PictureLayer& layer) {
        return useOnlyFreeMode || layer.shapes.front().depth < kUncolorableDepth;
    }));
}

std::vector<Color32> GetColors32(Layers layers) {
    return GetColors32(layers, std::vector<bool>(layers.size(), true));
}

std::vector<Color32> GetColors32(Layers layers, const std::vector<bool>& layersState) {
    std::vector<Color32> colors(layers.size(), kWhite);
    // Layers beyond the end of a shorter state list stay white.
    for (std::size_t id = 0; id < std::min(layers.size(), layersState.size()); ++id) {
        if (layersState[id]) colors[id] = layers[id].shapes.front().color;
    }
    return colors;
}

// Averages the triangles' centroids, weighted by area: areas 1 and 3 with centroids at x = 0 and x
// = 4 give x = 3.
Vec2 GetLayerCenterMass(std::string_view layerName, Shapes shapes) {
    const PictureShape& shape = shapes.front();
    const float area = GetLayerWeight(layerName, shapes);
    // A shape without triangles, or with only flat ones, would divide by zero below.
    if (area == 0) return shape.bounds.center();

    Vec2 moment(0, 0);
    for (std::size_t i = 0; i < TriangleCount(shape); ++i) {
        const Triangle triangle = TriangleAt(shape, i);
        moment += triangle.Centroid() * triangle.Area();
    }
    return moment / area;
}

float GetLayerWeight(std::string_view /*layerName*/, Shapes shapes) {
    float area = 0;
    for (std::size_t i = 0; i < TriangleCount(shapes.front()); ++i) area += TriangleAt(shapes.front(), i).Area();
    return area;
}

Vec2 GetLayerNumberPosition(std::string_view /*layerName*/, Shapes /*shapes*/) {
    return {0, 0};
}

// Finds the candidate whose nearest vertex is farthest away, and returns that squared distance as
// the scale. For a lone triangle (0, 0), (6, 0), (0, 6) the centroid scores 8, the midpoint (3, 0)
// 9, and (3, 3) 18, capped to 10, which wins.
void GetLayerNumberPosition(std::string_view /*layerName*/, Shapes shapes, Vec2& position, float& scale) {
    const PictureShape& shape = shapes.front();
    position = {0, 0};
    scale = 0;
    for (std::size_t i = 0; i < TriangleCount(shape); ++i) {
        for (const Vec2 candidate : LabelCandidates(TriangleAt(shape, i))) {
            float score = kLargestLabelScore;
            for (const Vec2 vertex : shape.vertices) score = std::min(score, SquaredDistance(candidate, vertex));
            // A tie keeps the earlier candidate. If none scores above 0, the position and scale
            // stay at zero.
            if (score > scale) {
                position = candidate;
                scale = score;
            }
        }
    }
}

}  // namespace Tessarune::Coloring::SvgUtils
