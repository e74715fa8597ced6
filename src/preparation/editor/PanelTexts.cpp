/*
 * Builds the English sentences that the panels show, from bare counts and indices.
 */
#include "preparation/editor/PanelTexts.h"

#include <fmt/core.h>

namespace Tessarune::Preparation {
namespace {

std::string Counted(int count, std::string_view thing) {
    // Only fits words with a plain "s" plural: 1 gives "1 region", 0 gives "0 regions".
    return fmt::format("{} {}{}", count, thing, count == 1 ? "" : "s");
}

}  // namespace

std::string PictureSummary(int regions, int colors) {
    return Counted(regions, "region") + ", " + Counted(colors, "color");
}

std::string LabelPlace(std::string_view number, int region, bool isInItsRegion) {
    // Region 0 reads as "region 1".
    if (isInItsRegion) return fmt::format("Number {}, in region {}", number, region + 1);
    return fmt::format(
        "Number {} is outside its region {}. Left there, it will be placed anew inside that region when the picture "
        "opens again; the region under it keeps its own number.",
        number, region + 1);
}

}  // namespace Tessarune::Preparation
