/*
 * Combines, shrinks, thins and measures sets of closed contours, with ClipperLib doing the boolean
 * and offset work. Intersect first thins its clip to the neighbourhood of the other contours, by
 * way of Box::Around and AppendNear, while Unite and Subtract hand over their inputs whole.
 * Simplify drops points by their distance from an edge, AppendNear by their position around a box.
 * The functions share no state.
 */
#include "pack/Area.h"

#include <cmath>

namespace Tessarune::Pack {
namespace {

using namespace ClipperLib;
using Pack::Area;

// The fill rule can be chosen for the subject only; the clip is read as non-zero.
Area Combine(ClipType operation, const Area& subject, const Area& clip, PolyFillType subjectRule = pftNonZero) {
    Clipper clipper;
    clipper.AddPaths(subject, ptSubject, true);
    clipper.AddPaths(clip, ptClip, true);
    Area result;
    clipper.Execute(operation, result, subjectRule, pftNonZero);
    return result;
}

// The result may be flat paths or a PolyTree, which also keeps what lies inside what. The sign is
// turned because Clipper grows an area by a positive offset.
template <class Result>
void InsetInto(const Area& area, double distance, Result& result) {
    ClipperOffset offset;
    offset.AddPaths(area, jtMiter, etClosedPolygon);
    offset.Execute(result, -distance);
}

/// One bit for each side of the box that the point lies beyond.
unsigned SidesBeyond(const Box& box, Point point) {
    return (point.X < box.left ? 1 : 0) | (point.X > box.right ? 2 : 0) | (point.Y < box.bottom ? 4 : 0) |
           (point.Y > box.top ? 8 : 0);
}

double Length(Point from, Point to) {
    return std::hypot(static_cast<double>(to.X - from.X), static_cast<double>(to.Y - from.Y));
}

// The foot of the perpendicular is clamped to the edge. From (0,0) to (10,0), the point (13,4)
// gives 1.3, clamped to 1, so it is measured from (10,0): 9 + 16 = 25. An edge without length
// would divide by zero, so it counts as its first point.
double SquaredDistanceToEdge(Point point, Point from, Point to) {
    const glm::dvec2 edge(to.X - from.X, to.Y - from.Y);
    const glm::dvec2 offset(point.X - from.X, point.Y - from.Y);
    const double along = from == to ? 0 : std::clamp(glm::dot(offset, edge) / glm::dot(edge, edge), 0.0, 1.0);
    const glm::dvec2 away = offset - edge * along;
    return glm::dot(away, away);
}

/// Douglas and Peucker's method, on a contour that is opened at its first point.
Contour SimplifyContour(const Contour& contour, double tolerance) {
    Contour kept;
    // A stack of the ends still to be reached. The contour's size stands for the first point met
    // again, hence the modulo below.
    std::vector<std::size_t> ends{contour.size()};
    std::size_t start = 0;
    while (!ends.empty()) {
        const Point end = contour[ends.back() % contour.size()];
        std::size_t farthest = start;
        // Distances are compared squared, which saves the roots.
        double largest = tolerance * tolerance;
        for (std::size_t index = start + 1; index < ends.back(); ++index) {
            const double distance = SquaredDistanceToEdge(contour[index], contour[start], end);
            if (distance > largest) std::tie(largest, farthest) = std::pair(distance, index);
        }
        if (farthest != start) {
            ends.push_back(farthest);
        } else {
            // No point between strays too far, so they are dropped and the end becomes the next
            // start. It is kept on its own turn, which is why the closing point is not added
            // twice. With tolerance 2, the contour (0,0), (5,1), (10,0), (10,10), (0,10) loses
            // only (5,1), which lies 1 from its edge.
            kept.push_back(contour[start]);
            start = ends.back();
            ends.pop_back();
        }
    }
    return kept;
}

}  // namespace

// An empty contour leaves the box inverted, with left above right, and merging such a box into
// another changes nothing.
Box Box::Around(const Contour& contour) {
    Box box;
    for (const Point point : contour) {
        box = {std::min(box.left, point.X), std::min(box.bottom, point.Y), std::max(box.right, point.X),
               std::max(box.top, point.Y)};
    }
    return box;
}

Box Box::Around(const Area& area) {
    Box box;
    for (const Contour& contour : area) {
        const Box part = Around(contour);
        box = {std::min(box.left, part.left), std::min(box.bottom, part.bottom), std::max(box.right, part.right),
               std::max(box.top, part.top)};
    }
    return box;
}

Area Intersect(const Area& contours, const Area& clip, FillRule rule) {
    Area near;
    // The result cannot reach beyond the box of `contours`, so whatever the thinned clip encloses
    // outside it does no harm.
    AppendNear(clip, Box::Around(contours), near);
    if (near.empty()) return {};
    return Combine(ctIntersection, contours, near, rule == FillRule::EvenOdd ? pftEvenOdd : pftNonZero);
}

Area Unite(const Area& first, const Area& second) {
    return Combine(ctUnion, first, second);
}

Area Subtract(const Area& area, const Area& cover) {
    return cover.empty() ? area : Combine(ctDifference, area, cover);
}

Area Inset(const Area& area, double distance) {
    Area inset;
    InsetInto(area, distance, inset);
    return inset;
}

std::vector<Area> InsetPieces(const Area& area, double distance) {
    PolyTree tree;
    InsetInto(area, distance, tree);

    std::vector<Area> pieces;
    // Islands inside holes are pieces of their own and join this list while it is walked, so the
    // loop goes by index: an iterator would not survive the growth. A ring with an island in its
    // hole gives two pieces, the ring with its hole and then the island.
    std::vector<const PolyNode*> outlines(tree.Childs.begin(), tree.Childs.end());
    for (std::size_t index = 0; index < outlines.size(); ++index) {
        const PolyNode& outline = *outlines[index];
        Area& piece = pieces.emplace_back(1, outline.Contour);
        for (const PolyNode* hole : outline.Childs) {
            piece.push_back(hole->Contour);
            outlines.insert(outlines.end(), hole->Childs.begin(), hole->Childs.end());
        }
    }
    return pieces;
}

void AppendNear(const Area& area, const Box& box, Area& contours) {
    for (const Contour& contour : area) {
        Contour kept;
        unsigned beyondAll = ~0u;
        for (const Point point : contour) {
            const unsigned sides = SidesBeyond(box, point);
            beyondAll &= sides;
            // A corner that lies beyond one side together with both its neighbours can be cut unnoticed.
            while (kept.size() >= 2 && (sides & SidesBeyond(box, kept.back()) & SidesBeyond(box, kept.end()[-2]))) {
                // With a box from 0 to 10 both ways, (5,5), (20,0), (30,5), (20,10) loses (30,5)
                // once (20,10) arrives, as all three last points lie to the right.
                kept.pop_back();
            }
            kept.push_back(point);
        }
        // A bit that survives every point means that the whole contour lies beyond one side, so it
        // cannot enclose any of the box. An empty contour keeps all bits and is dropped too.
        if (beyondAll == 0) contours.push_back(std::move(kept));
    }
}

Area Simplify(const Area& area, double tolerance) {
    Area simple;
    for (const Contour& contour : area) {
        // SimplifyContour takes indices modulo the size, so an empty contour must not reach it.
        if (contour.empty()) continue;
        Contour kept = SimplifyContour(contour, tolerance);
        // Fewer than three points enclose nothing.
        if (kept.size() >= 3) simple.push_back(std::move(kept));
    }
    return simple;
}

// Contour areas are signed, so clockwise holes subtract: a 10 by 10 square with a 2 by 2 hole
// gives 100 - 4 = 96.
double SizeOf(const Area& area) {
    double size = 0;
    for (const Contour& contour : area) size += ClipperLib::Area(contour);
    return size;
}

// Holes add their edges as well: the same square gives 40 + 8 = 48.
double PerimeterOf(const Area& area) {
    double perimeter = 0;
    for (const Contour& contour : area) {
        for (std::size_t index = 0; index < contour.size(); ++index) {
            perimeter += Length(contour[index], contour[(index + 1) % contour.size()]);
        }
    }
    return perimeter;
}

}  // namespace Tessarune::Pack
