#pragma once

#include <set>
#include <string>
#include <vector>

#include "pack/Area.h"
#include "pack/Deadline.h"
#include "pack/FlatSvg.h"

namespace Tessarune::Pack {

/// One fill or stroke: the part of the canvas that it colours.
struct Paint {
    Area area;
    Color32 color;
    bool isStroke = false;
};

/// A drawing as flat colours on a canvas that is centred on the origin, with its longer side 10 units.
struct Drawing {
    Rect canvas;
    /// The canvas on the grid.
    Area paper;
    /// Bottom first.
    std::vector<Paint> paints;
    std::set<std::string> warnings;
};

/// Throws ImportError.
Drawing ReadDrawing(const FlatSvg& svg, const Deadline& deadline);

}  // namespace Tessarune::Pack
