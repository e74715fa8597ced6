/*
 * Finds where a region's number label goes and how large it may be. Triangle sides that occur once
 * form the outline, which is chained into contours; candidate points are then taken inside the
 * triangles. The candidate farthest from its nearest outline edge wins, and that distance is
 * turned into the label's scale. FindLayerCenterStraight runs these steps in order, with a
 * shortcut in place of SetRadiuses that finds the same winner while measuring less.
 */
#include "preparation/model/NewPositionsFinder.h"

#include <array>
#include <limits>

#include "core/utils/CommonUtils.h"
#include "engine/base/Log.h"

namespace Tessarune::Preparation {

std::string PointWithRadius::ToString() const {
    return fmt::format("point ({:.2f}, {:.2f}) with radius {}", Point.x, Point.y, Radius);
}

namespace NewPositionsFinder {
namespace {

constexpr float kFarthest = std::numeric_limits<float>::max();
constexpr int kMostPasses = 100000;
constexpr std::size_t kMostContours = 100000;

// Past the roomy radius a label starts again from that size and grows only so far; below it, the tighter the region,
// the more of it the label takes.
constexpr float kRoomyRadius = 0.1f;
constexpr float kRoomyGrowth = 0.25f;
constexpr float kTightRadius = 0.025f;
constexpr float kTightFactor = 1.8f;
constexpr float kLooseRadius = 0.07f;
constexpr float kLooseFactor = 1.5f;
constexpr float kSmallestScale = 0.005f;

/// The corners of each triangle of the first shape.
std::vector<std::array<Vec2, 3>> TrianglesOf(const PictureLayer& layer) {
    // The layer must have at least one shape. Indices left over after the last full triple are
    // ignored by the loop.
    const PictureShape& shape = layer.shapes.front();
    const auto corner = [&](std::size_t i) { return shape.vertices[shape.triangles[i]]; };
    std::vector<std::array<Vec2, 3>> triangles;
    for (std::size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
        triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    }
    return triangles;
}

std::array<Edge, 3> SidesOf(const std::array<Vec2, 3>& triangle) {
    const auto [a, b, c] = triangle;
    return {Edge{a, b}, Edge{b, c}, Edge{a, c}};
}

/// Moves edges from the outline to the end of the contour; false if it never closes.
bool Chain(Contour& contour, std::vector<Edge>& outline) {
    // The chain's end moves as edges are taken, so one pass may add several, and edges passed over
    // too early wait for the next pass. A pass that takes nothing ends the search.
    for (int pass = 0; pass < kMostPasses; ++pass) {
        const std::size_t sizeBefore = outline.size();
        bool isClosed = false;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            if (!outline[i].SharesEndpoint(contour.Edges.back())) continue;
            isClosed = contour.AddEdge(outline[i]);
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (isClosed) return true;
        if (outline.size() == sizeBefore) break;
    }
    return false;
}

/// Like SetRadiuses, but it gives a point up, with no radius, at the first edge that shows an earlier point to be as
/// good. The edge that beat one point usually beats the next, so each search begins there.
void SetWinningRadiuses(std::span<const Contour> contours, std::span<PointWithRadius> points) {
    std::vector<Edge> outline;
    for (const Contour& contour : contours) outline.insert(outline.end(), contour.Edges.begin(), contour.Edges.end());

    float best = 0;
    std::size_t edge = 0;
    for (PointWithRadius& point : points) {
        float radius = kFarthest;
        for (std::size_t tried = 0; tried < outline.size(); ++tried) {
            radius = std::min(radius, outline[edge].DistanceTo(point.Point));
            // Leaving before the edge advances makes the next point start at this same edge. With
            // true distances 0.3, 0.2 and 0.5 the radiuses become 0.3, 0 and 0.5. Equality also
            // gives up, so the earliest of equal points wins, as in FindMaxRadius.
            if (radius <= best) break;
            if (++edge == outline.size()) edge = 0;
        }
        // Points must arrive with radius 0, since a beaten one is left untouched. With no outline
        // at all, the first point gets kFarthest and wins.
        if (radius > best) point.Radius = best = radius;
    }
}

float ScaleFor(float radius) {
    if (radius > kRoomyRadius) {
        const float growth = std::min(radius / kRoomyRadius - 1, 1.0f);
        // Radius 0.12 gives 0.1 + 0.25 * 0.2 = 0.15. Radius 0.2 is held to 1.5 * 0.2 = 0.3, and
        // from about 0.233 on the scale stays at 0.35.
        return std::min(kLooseFactor * radius, kRoomyRadius + kRoomyGrowth * growth);
    }
    // The factor slides from 1.8 to 1.5 between the two radiuses: 0.0475 lies halfway, so it is
    // multiplied by 1.65 and gives about 0.078. A radius of 0.002 would give 0.0036 and is raised
    // to 0.005.
    const float looseness = Clamp01((radius - kTightRadius) / (kLooseRadius - kTightRadius));
    return std::max(radius * (kTightFactor + looseness * (kLooseFactor - kTightFactor)), kSmallestScale);
}

}  // namespace

NData FindLayerCenterStraight(const PictureLayer& layer, int id) {
    const std::vector<Contour> contours = FindContours(layer);
    std::vector<PointWithRadius> points = FindInnerPoints(layer, contours);
    SetWinningRadiuses(contours, points);
    return ConvertPointWithRadiusToNdata(FindMaxRadius(points), id);
}

// Label i belongs to layer i. One layer without triangles throws and ends the whole run.
NumbersData PlaceLabels(std::span<const PictureLayer> layers) {
    NumbersData numbers;
    for (int id = 0; id < std::ssize(layers); ++id) numbers.data.push_back(FindLayerCenterStraight(layers[id], id));
    return numbers;
}

std::vector<Contour> FindContours(const PictureLayer& layer) {
    Edges sides;
    for (const auto& triangle : TrianglesOf(layer)) {
        // A side shared by two triangles is added twice and cancels. A square cut along its
        // diagonal keeps its four sides.
        for (const Edge& side : SidesOf(triangle)) sides.AddEdge(side);
    }

    std::vector<Edge> outline(sides.edges().begin(), sides.edges().end());
    std::vector<Contour> contours;
    while (!outline.empty() && contours.size() < kMostContours) {
        Contour contour(outline.front());
        outline.erase(outline.begin());
        // A chain that does not close is still kept, so its edges count when distances are
        // measured. A region with a hole normally yields two contours.
        if (!Chain(contour, outline)) Log::Warning("Uncomplete contour with id {}", contours.size());
        contours.push_back(std::move(contour));
    }
    return contours;
}

std::vector<PointWithRadius> FindInnerPoints(const PictureLayer& layer, std::span<const Contour> contours) {
    // The edges are gathered again for the indexed lookup; those from FindContours are distinct,
    // so none cancel.
    Edges outline;
    for (const Contour& contour : contours) {
        for (const Edge& edge : contour.Edges) outline.AddEdge(edge);
    }

    std::vector<PointWithRadius> points;
    for (const auto& triangle : TrianglesOf(layer)) {
        for (const Edge& side : SidesOf(triangle)) {
            // The middle of an outline side would have distance 0 and could not win. An inner side
            // is met from both triangles and gives its point twice, which does no harm. The square
            // of two triangles yields 10 points.
            if (!outline.Contains(side)) points.push_back({(side.V1 + side.V2) / 2.0f});
        }
        const Vec2 centroid = (triangle[0] + triangle[1] + triangle[2]) / 3.0f;
        points.push_back({centroid});
        for (const Vec2 corner : triangle) points.push_back({(corner + centroid) / 2.0f});
    }
    return points;
}

// The minimum runs over all contours, so a hole limits the label just as the outer border does.
void SetRadiuses(std::span<const Contour> contours, std::span<PointWithRadius> innerPoints) {
    for (PointWithRadius& point : innerPoints) {
        point.Radius = kFarthest;
        for (const Contour& contour : contours) {
            point.Radius = std::min(point.Radius, FindDistanceToContour(contour, point.Point));
        }
    }
}

PointWithRadius FindMaxRadius(const std::vector<PointWithRadius>& list) {
    return CommonUtils::FindMaxValue(list, &PointWithRadius::Radius);
}

NData ConvertPointWithRadiusToNdata(const PointWithRadius& pt, int id) {
    const float scale = ScaleFor(pt.Radius);
    // The floor of 0.005 lies under this limit, so a scale raised to it is reported too. A
    // negative id means that the caller has none, and the position identifies the label instead.
    if (scale <= kVerySmallScale) {
        if (id >= 0) {
            Log::Warning("Very small area {}", id);
        } else {
            Log::Warning("Very small area at ({:.2f}, {:.2f})", pt.Point.x, pt.Point.y);
        }
    }
    return {pt.Point, scale};
}

bool IsInContours(std::span<const Contour> contours, Vec2 v1, Vec2 v2) {
    return std::ranges::any_of(contours, [&](const Contour& contour) { return contour.IsEdge(v1, v2); });
}

// A contour without edges gives kFarthest, which leaves a minimum taken over several contours
// unchanged.
float FindDistanceToContour(const Contour& contour, Vec2 point) {
    float distance = kFarthest;
    for (const Edge& edge : contour.Edges) distance = std::min(distance, edge.DistanceTo(point));
    return distance;
}

}  // namespace NewPositionsFinder
}  // namespace Tessarune::Preparation
