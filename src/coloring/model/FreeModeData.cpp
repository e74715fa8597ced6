/*
 * Keeps the fills of a free-mode picture in two forms: svgColors, with a colour for each layer,
 * and PreservationData, the record with the tap history that is written to disk. The constructor
 * first makes a loaded record fit the picture and then copies its colours, and fills and undos
 * afterwards change both together. Progress is worked out from the taps, not from the colours.
 */
#include "coloring/model/FreeModeData.h"

#include "coloring/model/ProgressFile.h"
#include "coloring/picture/SvgUtils.h"
#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "engine/storage/PlayerFile.h"

namespace Tessarune::Coloring {
namespace {

constexpr int kFullProgress = 100;

GradientColor ClearedFill() {
    return GradientColor(Color32{0, 0, 0, 0});
}

// Carries over colours and textures but no taps, so the loaded fills stay visible while they can
// no longer be undone or counted. Layers the record lacks become transparent, and surplus ones are
// cut off.
FreeModePreservationData ColorsOnly(FreeModePreservationData loaded, int layersCount) {
    FreeModePreservationData record;
    record.colors = std::move(loaded.colors);
    record.colors.resize(layersCount, ClearedFill());
    record.textures = std::move(loaded.textures);
    record.textures.resize(layersCount);
    return record;
}

}  // namespace

FreeModeData::FreeModeData(std::span<const PictureLayer> layers, std::optional<FreeModePreservationData> loaded)
    : _activeLayersCount(SvgUtils::GetActiveLayersCount(layers)) {
    PreservationData = loaded ? std::move(*loaded) : FreeModePreservationData(_activeLayersCount);
    // The list is read back and never used, so one that is short costs nothing but its padding.
    if (std::ssize(PreservationData.textures) < _activeLayersCount)
        PreservationData.textures.resize(_activeLayersCount);

    if (!PreservationData.Fits(_activeLayersCount)) {
        Log::Warning("Loaded data has incorrect layers count");
        PreservationData = ColorsOnly(std::move(PreservationData), _activeLayersCount);
        _droppedLoadedHistory = true;
    }
    // Has to come before the copy below, since it may still change the record's colours.
    ShowEveryFillOfTheStack();
    svgColors = PreservationData.colors;
    svgColors.resize(layers.size(), ClearedFill());
}

void FreeModeData::ShowEveryFillOfTheStack() {
    // An undo takes its fill off the stack, so every fill on it is one the player kept. A top left below the last
    // fill would hide fills that progress still counts, and the next fill would drop them.
    FreeModePreservationData& record = PreservationData;
    // The cast comes before the subtraction, so an empty stack gives -1 and not a huge unsigned
    // number.
    const int top = static_cast<int>(record.taps.size()) - 1;
    if (record.currentTapId == top) return;
    record.currentTapId = top;
    // Asked for after currentTapId has moved to the top. A layer without a tap yields null and
    // keeps its loaded colour.
    for (const FreeModeTap* tap : record.LastTapOfEachLayer()) {
        if (tap) record.colors.at(tap->layerId) = tap->color;
    }
}

bool FreeModeData::DoFloodFillLayerId(int layerId, Vec2 point) {
    // Layers past the active count have a place in svgColors but none in the record, so a fill
    // there is refused.
    if (layerId < 0 || layerId >= _activeLayersCount) return false;
    svgColors[layerId] = CurrentGradient;
    PreservationData.PreserveTapOnFloodFill(CurrentGradient, layerId, point);
    return true;
}

FreeModePreservationData::Undone FreeModeData::DoUndo() {
    auto undone = PreservationData.DoUndo();
    svgColors[undone.previous.layerId] = undone.previous.color;
    return undone;
}

int FreeModeData::GetProgress() const {
    if (!PreservationData.UndoReady()) return 0;
    std::vector<bool> isFilled(_activeLayersCount);
    // Marks layers instead of counting taps, so a layer that was filled three times counts once.
    for (const FreeModeTap& tap : PreservationData.taps) isFilled[tap.layerId] = true;

    const auto filled = static_cast<int>(std::count(isFilled.begin(), isFilled.end(), true));
    if (filled == _activeLayersCount) return kFullProgress;
    // The division rounds down: 2 of 3 layers give 66, and 1 of 300 would give 0 but is raised to
    // 1, so that a started picture differs from an untouched one.
    return std::max(kFullProgress * filled / _activeLayersCount, 1);
}

void FreeModeData::SaveCurrentData() const {
    // The file is written first, so the fills are kept even when there is no item list to update.
    PlayerFile(Pathes::GetPathToDataFreeMode()).Write(ProgressFile::Write(PreservationData));
    if (!GameManager::Instance || !GameManager::Instance->itemsData) return;

    Items& items = *GameManager::Instance->itemsData;
    const int progress = GetProgress();
    const std::string& name = GameSessionData::Item->itemName;
    items.SetFreeModeProgressItem(GameSessionData::CollectionId, name, progress);
    if (progress >= kFinishedProgress) items.SetItemWasFinished(GameSessionData::CollectionId, name);
}

}  // namespace Tessarune::Coloring
