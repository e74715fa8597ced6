#include "pack/Triangulation.h"

#include <GL/glu.h>

#include <array>
#include <unordered_map>

#include "engine/base/Owned.h"
#include "pack/Importer.h"

namespace Tessarune::Pack {
namespace {

/// Triangles wind anticlockwise here. Edge e of the mesh runs from corner e to the next corner of its triangle.
struct Mesh {
    std::vector<Point> points;
    std::vector<std::uint32_t> corners;
    bool hasFailed = false;
};

constexpr std::size_t kNoEdge = std::numeric_limits<std::size_t>::max();

/// The tessellator carries a pointer for each vertex and takes null for none, so ours is the index plus one.
void* TagOfLastPoint(const Mesh& mesh) {
    return reinterpret_cast<void*>(mesh.points.size());  // NOLINT(performance-no-int-to-ptr)
}

void OnCorner(void* tag, Mesh* mesh) {
    mesh->corners.push_back(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(tag) - 1));
}

void OnCrossing(const GLdouble* place, void**, const GLfloat*, void** tag, Mesh* mesh) {
    mesh->points.emplace_back(std::llround(place[0]), std::llround(place[1]));
    *tag = TagOfLastPoint(*mesh);
}

void OnError(GLenum, Mesh* mesh) {
    mesh->hasFailed = true;
}

/// Merely listening for edge flags makes the tessellator give single triangles and no fans or strips.
void OnEdgeFlag(GLboolean) {}

Mesh Tessellate(const Area& area) {
    const Owned<GLUtesselator, gluDeleteTess> owned(gluNewTess());
    GLUtesselator* const tessellator = owned.get();
    gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(OnCorner));
    gluTessCallback(tessellator, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(OnCrossing));
    gluTessCallback(tessellator, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(OnError));
    gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(OnEdgeFlag));
    gluTessNormal(tessellator, 0, 0, 1);

    Mesh mesh;
    gluTessBeginPolygon(tessellator, &mesh);
    for (const Contour& contour : area) {
        gluTessBeginContour(tessellator);
        for (const Point point : contour) {
            mesh.points.push_back(point);
            std::array<GLdouble, 3> place{static_cast<GLdouble>(point.X), static_cast<GLdouble>(point.Y), 0};
            gluTessVertex(tessellator, place.data(), TagOfLastPoint(mesh));
        }
        gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);
    if (mesh.hasFailed) throw ImportError("one of its shapes cannot be cut into triangles");
    return mesh;
}

/// Twice the area; positive when the corners run anticlockwise.
Coordinate Turn(Point a, Point b, Point c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

/// Exact, because with rounding two triangles could flip back and forth for ever.
bool IsInCircle(Point a, Point b, Point c, Point point) {
    const auto lift = [&](Point corner) -> __int128 {
        return (corner.X - point.X) * (corner.X - point.X) + (corner.Y - point.Y) * (corner.Y - point.Y);
    };
    return lift(a) * Turn(point, b, c) + lift(b) * Turn(point, c, a) + lift(c) * Turn(point, a, b) > 0;
}

std::size_t Next(std::size_t edge) {
    return edge % 3 == 2 ? edge - 2 : edge + 1;
}

/// For each edge, the same edge as the neighbouring triangle has it.
std::vector<std::size_t> TwinsOf(const Mesh& mesh) {
    std::vector<std::size_t> twins(mesh.corners.size(), kNoEdge);
    std::unordered_map<std::uint64_t, std::size_t> unmatched;
    const auto key = [](std::uint64_t from, std::uint64_t to) { return from << 32 | to; };
    for (std::size_t edge = 0; edge < twins.size(); ++edge) {
        const std::uint32_t from = mesh.corners[edge];
        const std::uint32_t to = mesh.corners[Next(edge)];
        if (const auto twin = unmatched.extract(key(to, from))) {
            twins[edge] = twin.mapped();
            twins[twin.mapped()] = edge;
        } else {
            unmatched.emplace(key(from, to), edge);
        }
    }
    return twins;
}

/// Lawson's flips, which end in the Delaunay triangulation within the outline.
void Plump(Mesh& mesh) {
    std::vector<std::size_t> twins = TwinsOf(mesh);
    const auto join = [&](std::size_t edge, std::size_t twin) {
        twins[edge] = twin;
        if (twin != kNoEdge) twins[twin] = edge;
    };
    const auto start = [&](std::size_t edge) { return mesh.points[mesh.corners[edge]]; };

    std::vector<std::size_t> pending;
    for (std::size_t edge = 0; edge < twins.size(); ++edge) {
        if (twins[edge] < edge) pending.push_back(edge);
    }
    while (!pending.empty()) {
        // Triangles abc and bad share the edge ab, and would become dbc and cad.
        const std::size_t ab = pending.back();
        const std::size_t ba = twins[ab];
        pending.pop_back();
        if (ba == kNoEdge) continue;
        const std::size_t ca = Next(Next(ab));
        const std::size_t db = Next(Next(ba));
        const Point a = start(ab);
        const Point b = start(ba);
        const Point c = start(ca);
        const Point d = start(db);
        if (Turn(d, b, c) <= 0 || Turn(c, a, d) <= 0 || !IsInCircle(a, b, c, d)) continue;

        mesh.corners[ab] = mesh.corners[db];
        mesh.corners[ba] = mesh.corners[ca];
        join(ab, twins[db]);
        join(ba, twins[ca]);
        join(ca, db);
        pending.insert(pending.end(), {ab, Next(ab), ba, Next(ba)});
    }
}

}  // namespace

PictureShape Triangulate(const Area& area) {
    Mesh mesh = Tessellate(area);
    Plump(mesh);

    PictureShape shape;
    for (const Point point : mesh.points) {
        shape.vertices.push_back(Vec2(point.X, point.Y) / static_cast<float>(kPictureGridStepsPerUnit));
    }
    shape.bounds = BoundsOf(shape.vertices);
    for (std::size_t first = 0; first < mesh.corners.size(); first += 3) {
        const std::uint32_t a = mesh.corners[first];
        const std::uint32_t b = mesh.corners[first + 1];
        const std::uint32_t c = mesh.corners[first + 2];
        if (Turn(mesh.points[a], mesh.points[b], mesh.points[c]) > 0)
            shape.triangles.insert(shape.triangles.end(), {a, c, b});
    }
    return shape;
}

}  // namespace Tessarune::Pack
