/*
 * Creates a label for each region that the data still lists under a colour, and keeps it in a
 * vector indexed by layer id. Init must come first, as it sizes that vector. Lookups of a single
 * layer go through LabelOf, which turns an id without a label into null, while the methods for all
 * labels skip the empty slots.
 */
#include "preparation/view/NumbersManager.h"

#include "coloring/ColoringConsts.h"
#include "engine/base/Log.h"

namespace Tessarune::Preparation {
namespace {

constexpr float kLabelZ = -5;

}  // namespace

void NumbersManager::Init(const NumbersData* nData, const ByNumbersData& byNumbersData) {
    // Comes before the early return, so that without numbers the lookups still find empty slots.
    _tmpNumbers.assign(byNumbersData.activeLayersCount(), nullptr);
    if (!nData) return;
    int made = 0;
    for (int colorId = 0; colorId < byNumbersData.GetUniqueColorsCount(); ++colorId) {
        for (const int layerId : byNumbersData.GetCurrentLayersById(colorId)) {
            // The numbers may cover fewer layers than the picture has; such a layer is logged and
            // its slot stays empty.
            if (layerId >= std::ssize(nData->data)) {
                Log::Warning("Layers length more than numbers, id = {}", layerId);
                continue;
            }
            const NData& place = nData->data[layerId];
            WorldLabel& label = labelTemplate.Instantiate(object());
            // The name counts the labels made and is not the layer id.
            label.object().SetName(std::to_string(made++));
            label.object().SetLocalPosition({place.position, kLabelZ});
            label.SetSize(Vec2(place.scale));
            // Colour ids start at 0 and the shown numbers at 1, as on the palette buttons: layer 7
            // of colour 2 reads "3" and goes into slot 7.
            label.SetText(std::to_string(colorId + 1));
            _tmpNumbers[layerId] = label;
        }
    }
}

void NumbersManager::UpdateNumbersVisible(float criteria) {
    for (const Handle<WorldLabel>& label : _tmpNumbers) {
        if (label) label->object().SetActive(label->size().x >= criteria);
    }
}

void NumbersManager::HighlightNumbers(std::span<const int> layerIds) {
    // Highlights do not add up: only the given layers keep the colour, and an empty span just
    // clears the old ones.
    RemovePreviousHighlight();
    for (const int layerId : layerIds) {
        if (WorldLabel* label = LabelOf(layerId)) {
            label->SetColor(Coloring::ColoringConsts::NumberHighlightColor32);
        } else {
            Log::Warning("Something went wrong on HighlightNumbers at {}", layerId);
        }
    }
}

void NumbersManager::RemovePreviousHighlight() {
    for (const Handle<WorldLabel>& label : _tmpNumbers) {
        if (label) label->SetColor(Coloring::ColoringConsts::NumberDefaultColor32);
    }
}

void NumbersManager::RemoveNumber(int id) {
    // The slot itself stays in the vector, so the other layers keep their indices.
    if (WorldLabel* label = LabelOf(id)) label->object().DestroyNow();
}

void NumbersManager::RemoveAllNumbers() {
    for (int id = 0; id < std::ssize(_tmpNumbers); ++id) RemoveNumber(id);
}

Vec3 NumbersManager::GetNumberPosition(int id) const {
    const WorldLabel* label = LabelOf(id);
    return label ? label->object().position() : Vec3(0);
}

WorldLabel* NumbersManager::LabelOf(int id) const {
    // The test for a negative id comes first, so -1 gives null instead of reaching the vector.
    return id >= 0 && id < std::ssize(_tmpNumbers) ? _tmpNumbers[id].get() : nullptr;
}

}  // namespace Tessarune::Preparation
