#pragma once

#include <list>
#include <map>
#include <vector>

#include "engine/base/Math.h"

namespace Tessarune::Preparation {

/// A side of a triangle. Points closer than 0.00001 count as the same.
struct Edge {
    Vec2 V1;
    Vec2 V2;

    /// In either direction.
    bool IsSame(const Edge& other) const;
    bool SharesEndpoint(const Edge& other) const;
    float DistanceTo(Vec2 point) const;
};

/// A set in which adding an edge for the second time takes it out. Of a mesh's sides, that leaves the outline.
class Edges {
public:
    Edges() = default;
    Edges(const Edges&) = delete;
    Edges& operator=(const Edges&) = delete;

    /// In the order in which they came.
    const std::list<Edge>& edges() const { return _edges; }

    void AddEdge(const Edge& e);
    bool Contains(const Edge& edge) const { return Find(edge) != _index.end(); }

private:
    using Index = std::multimap<double, std::list<Edge>::iterator>;

    Index::const_iterator Find(const Edge& edge) const;

    std::list<Edge> _edges;
    Index _index;
};

/// A chain of outline edges.
struct Contour {
    std::vector<Edge> Edges;

    explicit Contour(const Edge& first) : Edges{first} {}

    /// True when this edge closes the chain.
    bool AddEdge(const Edge& e);
    bool IsEdge(Vec2 v1, Vec2 v2) const;
};

}  // namespace Tessarune::Preparation
