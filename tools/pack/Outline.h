#pragma once

#include <glm/mat3x3.hpp>

#include <string_view>
#include <vector>

#include "pack/Area.h"

/// From the paths that Cairo writes to contours on the grid.
namespace Tessarune::Pack {

/// Maps a path's own coordinates to the grid.
using Transform = glm::dmat3;

struct Pen {
    double width = 1;
    ClipperLib::JoinType join = ClipperLib::jtMiter;
    ClipperLib::EndType cap = ClipperLib::etOpenButt;
    double miterLimit = 4;
    /// Lengths that are drawn and skipped in turn; empty for a solid line.
    std::vector<double> dashes;
    double dashOffset = 0;
};

/// Every number in a text such as "matrix(1,0,0,1,5,5)".
std::vector<double> NumbersIn(std::string_view text);

/// `path` holds absolute M, L, C and Z commands. The contours may cross; a fill rule says what they enclose.
Area FillContours(std::string_view path, const Transform& transform);

/// What the pen covers along the path, under the non-zero rule.
Area StrokeContours(std::string_view path, const Transform& transform, const Pen& pen);

}  // namespace Tessarune::Pack
