#pragma once

#include <string>
#include <string_view>

/// What the authors' panels say in words, apart from the panels that say it.
namespace Tessarune::Preparation {

/// "1 region, 3 colors".
std::string PictureSummary(int regions, int colors);

/// Of a number label and the region that it belongs to, given from 0. An author counts regions from 1, as the
/// numbers are counted.
std::string LabelPlace(std::string_view number, int region, bool isInItsRegion);

}  // namespace Tessarune::Preparation
