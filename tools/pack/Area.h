#pragma once

#include <clipper.hpp>

#include <limits>
#include <vector>

#include "engine/picture/PictureFile.h"

/// Plane geometry on the picture file's grid, y up.
namespace Tessarune::Pack {

using Coordinate = ClipperLib::cInt;
using Point = ClipperLib::IntPoint;
using Contour = ClipperLib::Path;

/// Closed contours that do not cross: outlines run anticlockwise and holes clockwise.
using Area = ClipperLib::Paths;

/// World units as grid steps.
constexpr double Steps(double units) {
    return units * kPictureGridStepsPerUnit;
}

/// How far a straight piece may stray from its curve: about half a pixel on a phone at tenfold zoom.
inline constexpr double kCurveTolerance = Steps(0.0006);

struct Box {
    Coordinate left = std::numeric_limits<Coordinate>::max();
    Coordinate bottom = std::numeric_limits<Coordinate>::max();
    Coordinate right = std::numeric_limits<Coordinate>::min();
    Coordinate top = std::numeric_limits<Coordinate>::min();

    static Box Around(const Contour& contour);
    static Box Around(const Area& area);

    bool Touches(const Box& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
};

enum class FillRule { NonZero, EvenOdd };

/// `contours` may cross and overlap; the rule says what they enclose.
Area Intersect(const Area& contours, const Area& clip, FillRule rule = FillRule::NonZero);
Area Unite(const Area& first, const Area& second);
Area Subtract(const Area& area, const Area& cover);

Area Inset(const Area& area, double distance);

/// The connected pieces of the inset area, each an outline followed by its holes.
std::vector<Area> InsetPieces(const Area& area, double distance);

/// Appends contours that enclose the same as `area` inside the box and anything at all outside it. They have few
/// points out there, which is what makes an operation between a small area and a large one cheap.
void AppendNear(const Area& area, const Box& box, Area& contours);

/// Drops the points that move an edge by less than the tolerance.
Area Simplify(const Area& area, double tolerance);

double SizeOf(const Area& area);
double PerimeterOf(const Area& area);

}  // namespace Tessarune::Pack
