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
    const int count = GetActiveLayersCount(asset.layers);
    const auto stored = std::span(numbers.data).first(std::min<std::size_t>(numbers.data.size(), count));
    std::vector<int> layerOf;
    for (const NData& label : stored) layerOf.push_back(GetHighestLayerAtPoint(asset.layers, label.position));

    // A label that lies in its own layer stays there: one that an author dragged across a line must not push it out.
    NumbersData sorted(count);
    std::vector<bool> isOwn(count, false);
    for (int id = 0; id < std::ssize(stored); ++id) {
        if (layerOf[id] != id) continue;
        sorted.data[id] = stored[id];
        isOwn[id] = true;
    }
    // The others belong to a picture that was redrawn and numbered anew, so each takes the layer that it lies in.
    for (int id = 0; id < std::ssize(stored); ++id) {
        const int layerId = layerOf[id];
        if (layerId == kNoLayer || layerId >= count || isOwn[layerId]) continue;
        if (sorted.data[layerId].scale < stored[id].scale) sorted.data[layerId] = stored[id];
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
