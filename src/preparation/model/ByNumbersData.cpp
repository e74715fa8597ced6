/*
 * Builds the state of a picture being coloured by numbers and keeps it in step with each tap. The
 * constructor derives the palette, gives the colourable layers their colour ids and weights, lists
 * the uncoloured ones by colour, and computes the progress from these. A tap then enters through
 * DoColorLayerId or UpdateColorLayerId, which look the layer up in those lists, and reaches
 * ColorLayerId, which changes the progress, the lists and the record together. Completion is
 * judged by the lists but IsLayerColored reads the record, so the two must not drift apart.
 */
#include "preparation/model/ByNumbersData.h"

#include "coloring/picture/SvgUtils.h"
#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "core/utils/CommonUtils.h"
#include "engine/base/Log.h"

namespace Tessarune::Preparation {
namespace {

namespace SvgUtils = Coloring::SvgUtils;

constexpr int kFullProgress = 100;

// A record of the right length replaces the fresh one whole, its version included. Otherwise only
// the states survive: 5 saved states for a picture of 7 layers gain two uncoloured ones, while the
// tap vectors already have length 7.
ByNumbersPreservationData FittedRecord(std::optional<ByNumbersPreservationData> loaded, int apiVersion,
                                       int layersCount) {
    ByNumbersPreservationData record(apiVersion, layersCount);
    if (!loaded) return record;

    if (std::ssize(loaded->layersState) == layersCount) {
        record = std::move(*loaded);
    } else {
        Log::Warning("Loaded data has incorrect layers count");
        record.layersState = std::move(loaded->layersState);
        record.layersState.resize(layersCount);
    }
    // Derives the counter from the tap ids. With none recorded it becomes 1, so the first new tap
    // gets number 1.
    record.GetMaxTapId();
    return record;
}

std::vector<Color32> InPaletteOrder(std::vector<Color32> distinct, const ByNumbersPaletteColors& info) {
    if (!info.Fits(static_cast<int>(distinct.size()))) {
        Log::Warning("Error on colors initialization");
        return distinct;
    }
    std::vector<Color32> palette;
    palette.reserve(info.colors.size());
    // Fits has shown the ids to be exactly 0 to n-1, so the index stays in range. Distinct colours
    // red, green, blue with ids 2, 0, 1 give blue, red, green.
    for (const ColorInfo& entry : info.colors) palette.push_back(distinct[entry.id]);
    return palette;
}

}  // namespace

std::vector<Color32> DistinctColors(std::span<const PictureLayer> layers) {
    std::vector<Color32> distinct;
    for (const Color32 color : SvgUtils::GetColors32(layers.first(SvgUtils::GetActiveLayersCount(layers)))) {
        if (std::ranges::find(distinct, color) == distinct.end()) distinct.push_back(color);
    }
    return distinct;
}

// Members are initialised in the order of their declaration, so _activeLayersCount must stay
// declared before _preservationData, which takes its length from it.
ByNumbersData::ByNumbersData(std::span<const PictureLayer> layers, const ByNumbersPaletteColors& info, int apiVersion,
                             std::optional<ByNumbersPreservationData> loadedData)
    : svgColors(SvgUtils::GetColors32(layers)),
      gradientColors(layers.size()),
      _activeLayersCount(SvgUtils::GetActiveLayersCount(layers)),
      _preservationData(FittedRecord(std::move(loadedData), apiVersion, _activeLayersCount)) {
    _uniqueColors = InPaletteOrder(DistinctColors(layers), info);
    _sameColorLayersIds.resize(_uniqueColors.size());
    // Going up by layer id leaves each colour's list sorted, as the binary searches require; later
    // erasures keep that order.
    for (int layerId = 0; layerId < _activeLayersCount; ++layerId) {
        const auto match = std::ranges::find_if(
            _uniqueColors, [&](Color32 color) { return CommonUtils::EqualsWoAlpha(color, svgColors[layerId]); });
        const auto colorId = static_cast<int>(match - _uniqueColors.begin());
        _layersMap.push_back(colorId);
        _layersWeights.push_back(SvgUtils::GetLayerWeight(layers[layerId].name, layers[layerId].shapes));
        if (!IsLayerColored(layerId)) _sameColorLayersIds[colorId].push_back(layerId);
    }
    // This comes last because the progress reads the palette size and _layersMap through *this,
    // and needs the weights filled.
    _progress = ColoringProgress(*this, _preservationData.layersState, _layersWeights);
}

std::vector<Color32> ByNumbersData::GetCompletedColors() const {
    std::vector<Color32> colors;
    colors.reserve(_activeLayersCount);
    for (int id = 0; id < _activeLayersCount; ++id) colors.push_back(IsLayerColored(id) ? svgColors[id] : kWhite);
    return colors;
}

int ByNumbersData::GetFirstAvailableColorId() const {
    for (int colorId = 0; colorId < GetUniqueColorsCount(); ++colorId) {
        if (!IsColorComplete(colorId)) return colorId;
    }
    return kNone;
}

// The ids index the span, so it must hold the layers in the order the constructor saw.
std::vector<PictureLayer> ByNumbersData::GetLayersById(std::span<const PictureLayer> layers, int colorId) const {
    std::vector<PictureLayer> remaining;
    for (const int layerId : GetCurrentLayersById(colorId)) remaining.push_back(layers[layerId]);
    return remaining;
}

// Reads _layersMap, not the shrinking lists, so that ColoringProgress can total a colour whose
// layers are partly done.
std::vector<int> ByNumbersData::GetLayersIdsById(int colorId) const {
    std::vector<int> ids;
    for (int layerId = 0; layerId < _activeLayersCount; ++layerId) {
        if (_layersMap[layerId] == colorId) ids.push_back(layerId);
    }
    return ids;
}

int ByNumbersData::GetIndexByLayerId(int layerId) const {
    if (layerId < 0 || layerId >= _activeLayersCount) return kNone;
    int index = 0;
    for (int other = 0; other < _activeLayersCount; ++other) {
        // Pairs compare by colour first, then by id. With colour ids 1, 0, 1, 0, layer 2 comes
        // after layers 1, 3 and 0, so its index is 3.
        if (std::pair(_layersMap[other], other) < std::pair(_layersMap[layerId], layerId)) ++index;
    }
    return index;
}

bool ByNumbersData::DoColorLayerId(int layerId, Vec2 tapPosition) {
    if (!std::ranges::binary_search(GetCurrentLayers(), layerId)) return false;
    ColorLayerId(layerId, tapPosition, currentColorId, ColoringPreservationData::kNoTap);
    return true;
}

// Does not check that the layer is still left: a repeated call would add its weight again.
// DoColorLayerId and UpdateColorLayerId search the lists first for that reason.
void ByNumbersData::ColorLayerId(int layerId, Vec2 tapPosition, int colorId, int tapId) {
    _progress.IncrementProgress(colorId, _layersWeights.at(layerId));
    std::erase(_sameColorLayersIds.at(colorId), layerId);
    _preservationData.MarkAsColored(layerId, tapPosition, tapId);
}

// A layer stands in one colour's list at most, so the first hit decides. One already coloured is
// in none, and nothing changes.
int ByNumbersData::UpdateColorLayerId(int layerId, Vec2 tapPosition, int tapId) {
    for (int colorId = 0; colorId < GetUniqueColorsCount(); ++colorId) {
        if (!std::ranges::binary_search(_sameColorLayersIds[colorId], layerId)) continue;
        ColorLayerId(layerId, tapPosition, colorId, tapId);
        return colorId;
    }
    return kNone;
}

bool ByNumbersData::IsLayerColored(int layerId) const {
    return layerId >= _activeLayersCount || _preservationData.layersState.at(layerId);
}

int ByNumbersData::GetProgress() const {
    // Tested first because a picture without colourable layers is both empty and complete; it
    // reports 0.
    if (_preservationData.IsEmpty()) return 0;
    if (IsColoringComplete()) return kFullProgress;
    // The clamp reserves both ends: 0.4 percent truncates to 0 but is reported as 1, and rounding
    // up to a full area still gives 99 while a layer is left.
    return std::clamp(static_cast<int>(kFullProgress * overallProgress()), 1, kFullProgress - 1);
}

void ByNumbersData::SaveCurrentData() const {
    // The file goes first, so a failed write throws before any progress is reported. Without a
    // game manager or its items, only the file is written.
    Files::Write(Pathes::GetPathToDataByNumbers(), _preservationData.ToJson());
    const std::shared_ptr<Items> items = GameManager::Instance ? GameManager::Instance->itemsData : nullptr;
    if (!items) return;

    const std::string& name = GameSessionData::Item->itemName;
    items->SetByNumbersModeProgressItem(GameSessionData::CollectionId, name, GetProgress());
    if (GetProgress() == kFullProgress) items->SetItemWasFinished(GameSessionData::CollectionId, name);
}

}  // namespace Tessarune::Preparation
