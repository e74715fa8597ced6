/*
 * Provides the edge geometry and the two containers that turn a mesh's sides into outlines. Edges
 * cancels sides that come in pairs, using a sorted index to find the twin without a full scan.
 * Contour then strings the surviving edges together and tells when the chain has come round.
 */
#include "preparation/model/Contour.h"

namespace Tessarune::Preparation {
namespace {

constexpr float kSamePointSquared = 1e-10f;
constexpr std::size_t kFewestClosedEdges = 3;

// The index sorts edges along a slanted line, so that a row or a column of them does not share one key.
constexpr double kIndexSlant = 0.618;
/// The keys of two edges that count as the same are closer than this.
constexpr double kIndexReach = 3e-5;

bool IsSamePoint(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b) < kSamePointSquared;
}

// The key is symmetric in the endpoints, so direction does not matter. Two ends each off by under
// 0.00001 shift it by less than 0.000024, which is within kIndexReach.
double IndexKey(const Edge& edge) {
    return (double{edge.V1.x} + edge.V2.x) + kIndexSlant * (double{edge.V1.y} + edge.V2.y);
}

bool IsBetween(float value, float a, float b) {
    return std::min(a, b) < value && value < std::max(a, b);
}

}  // namespace

bool Edge::IsSame(const Edge& other) const {
    return (IsSamePoint(V1, other.V1) && IsSamePoint(V2, other.V2)) ||
           (IsSamePoint(V1, other.V2) && IsSamePoint(V2, other.V1));
}

bool Edge::SharesEndpoint(const Edge& other) const {
    return IsSamePoint(V1, other.V1) || IsSamePoint(V2, other.V2) || IsSamePoint(V1, other.V2) ||
           IsSamePoint(V2, other.V1);
}

float Edge::DistanceTo(Vec2 point) const {
    // Upright and level edges need their own branches: one has no finite slope, and on the other
    // the strict test on footY could not succeed.
    if (V1.x == V2.x) {
        if (IsBetween(point.y, V1.y, V2.y)) return std::abs(point.x - V1.x);
    } else if (V1.y == V2.y) {
        if (IsBetween(point.x, V1.x, V2.x)) return std::abs(point.y - V1.y);
    } else {
        const float slope = (V2.y - V1.y) / (V2.x - V1.x);
        const float intercept = V1.y - slope * V1.x;
        const float norm = slope * slope + 1;
        const float footY = (intercept + slope * point.x + slope * slope * point.y) / norm;
        // For the edge (0,0)-(2,2) and the point (0,2), footY is 1, inside the edge, and the
        // distance is 2 / sqrt(2), about 1.41. A foot outside falls through to the nearer
        // endpoint.
        if (IsBetween(footY, V1.y, V2.y)) return std::abs(slope * point.x - point.y + intercept) / std::sqrt(norm);
    }
    return std::min(glm::distance(point, V1), glm::distance(point, V2));
}

void Edges::AddEdge(const Edge& e) {
    const auto twin = Find(e);
    if (twin == _index.end()) {
        // List iterators survive other insertions and erasures, so the index can hold them.
        _index.emplace(IndexKey(e), _edges.insert(_edges.end(), e));
    } else {
        _edges.erase(twin->second);
        _index.erase(twin);
    }
}

Edges::Index::const_iterator Edges::Find(const Edge& edge) const {
    const double key = IndexKey(edge);
    auto near = _index.lower_bound(key - kIndexReach);
    for (; near != _index.end() && near->first <= key + kIndexReach; ++near) {
        if (near->second->IsSame(edge)) return near;
    }
    return _index.end();
}

bool Contour::AddEdge(const Edge& e) {
    Edges.push_back(e);
    // The size includes the new edge. Without the minimum, a second edge would close the chain at
    // once, as it already touches the first.
    return Edges.size() >= kFewestClosedEdges && e.SharesEndpoint(Edges.front());
}

bool Contour::IsEdge(Vec2 v1, Vec2 v2) const {
    return std::ranges::any_of(Edges, [&](const Edge& edge) { return edge.IsSame({v1, v2}); });
}

}  // namespace Tessarune::Preparation
