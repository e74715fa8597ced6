#include "preparation/model/NumbersSvgUtils.h"

#include "engine/base/Log.h"
#include "preparation/model/NewPositionsFinder.h"

namespace Tessarune::Coloring::SvgUtils {

using namespace Preparation;

namespace {

constexpr float kEmptyScale = 0.0001f;

}  // namespace

int GetUncoloredLayerAtPoint(Layers layers, const ByNumbersData& data, Vec2 point, float tolerance) {
    return GetUncoloredLayerAtPoint(layers, data.GetCurrentLayers(), point, tolerance);
}

std::vector<Color32> GetColors32(Layers layers, const ByNumbersPreservationData* record) {
    return GetColors32(layers, record ? record->layersState : std::vector<bool>());
}

void SortNumbers(const VectorPicture& asset, NumbersData& numbers) {
    NumbersData sorted(GetActiveLayersCount(asset.layers));
    for (const NData& label : std::span(numbers.data).first(std::min(numbers.data.size(), sorted.data.size()))) {
        const int layerId = GetHighestLayerAtPoint(asset.layers, label.position);
        if (layerId == kNoLayer || layerId >= std::ssize(sorted.data)) continue;
        if (sorted.data[layerId].scale < label.scale) sorted.data[layerId] = label;
    }
    numbers = std::move(sorted);
}

bool FindSmallAreas(const VectorPicture& asset, NumbersData& numbers, const ByNumbersData& data) {
    bool placedAny = false;
    for (int id = 0; id < std::ssize(numbers.data); ++id) {
        const float scale = std::abs(numbers.data[id].scale);
        if (scale < kEmptyScale) {
            numbers.data[id] = NewPositionsFinder::FindLayerCenterStraight(asset.layers.at(id), id);
            placedAny = true;
        } else if (scale < NewPositionsFinder::kVerySmallScale) {
            Log::Warning("Very small area at {}", data.GetIndexByLayerId(id));
        }
    }
    return placedAny;
}

}  // namespace Tessarune::Coloring::SvgUtils
