#pragma once

#include <vector>

#include "pack/Drawing.h"

namespace Tessarune::Pack {

/// One connected piece of colour: an outline followed by its holes.
struct Region {
    Area area;
    Color32 color;
    bool isTappable = true;
};

/// What shows of the paper and of every fill, with a gap for each line and at least a hairline between neighbours.
/// The regions come in painting order, with those too small to tap at the end. Throws ImportError.
std::vector<Region> FindRegions(const Drawing& drawing, const Deadline& deadline);

}  // namespace Tessarune::Pack
