/*
 * Records which layers are coloured and numbers the taps that coloured them, then writes the
 * states as JSON.
 */
#include "preparation/model/ByNumbersPreservationData.h"

#include <fmt/format.h>

namespace Tessarune::Preparation {

void ColoringPreservationData::MarkAsColored(int layerId, Vec2 position, int tap) {
    tapPosition.at(layerId) = position;
    if (tap >= 0) {
        tapId.at(layerId) = tap;
        GetMaxTapId();
    } else {
        // The layer takes the counter's value, and the counter moves on for the next tap.
        tapId.at(layerId) = _coloredLayersCount++;
    }
}

// Tap ids 4, -1 and 2 put the counter at 5, so new taps sort after those replayed with their own
// ids.
void ColoringPreservationData::GetMaxTapId() {
    int latest = 0;
    for (const int tap : tapId) latest = std::max(latest, tap);
    _coloredLayersCount = latest + 1;
}

void ByNumbersPreservationData::MarkAsColored(int layerId, Vec2 position, int tap) {
    layersState.at(layerId) = true;
    ColoringPreservationData::MarkAsColored(layerId, position, tap);
}

// A record without layers is both empty and finished.
bool ByNumbersPreservationData::IsEmpty() const {
    return std::ranges::none_of(layersState, std::identity());
}

bool ByNumbersPreservationData::IsFinished() const {
    return std::ranges::all_of(layersState, std::identity());
}

std::string ByNumbersPreservationData::ToJson() const {
    return fmt::format(R"({{"apiVersion":{},"layersState":[{}]}})", apiVersion, fmt::join(layersState, ","));
}

}  // namespace Tessarune::Preparation
