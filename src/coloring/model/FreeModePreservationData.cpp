/*
 * Keeps the undo stack, the replay script and the layers' colours in step as fills are made and
 * undone. Both kinds of change are added to `userActions`, so an undo shortens `taps` but
 * lengthens the replay. Taps past `currentTapId` do not count as work: the lookups stop there.
 */
#include "coloring/model/FreeModePreservationData.h"

namespace Tessarune::Coloring {

void FreeModePreservationData::PreserveTapOnFloodFill(const GradientColor& fill, int layerId, Vec2 point) {
    // Drops taps past the current one: with `currentTapId` 1 and four taps, two go and the new one
    // gets id 2.
    taps.resize(currentTapId + 1);
    taps.push_back({layerId, fill, point});
    AddUserAction(taps.back(), false);
    colors.at(layerId) = fill;
    currentTapId = static_cast<int>(taps.size()) - 1;
    textures.at(layerId).clear();
}

FreeModePreservationData::Undone FreeModePreservationData::DoUndo() {
    const FreeModeTap last = taps.at(currentTapId);
    taps.erase(taps.begin() + currentTapId);
    --currentTapId;

    // The search must follow the erase: after taps on layers 2, 5 and 2 it finds the first, not
    // the undone third.
    const FreeModeTap previous = TryGetLastTapInLayer(last.layerId).value_or(FreeModeTap{.layerId = last.layerId});
    colors.at(last.layerId) = previous.color;
    AddUserAction(previous, true);
    return {last, previous};
}

void FreeModePreservationData::AddUserAction(const FreeModeTap& tap, bool isUndo) {
    userActions.push_back({tap, isUndo});
}

std::optional<FreeModeTap> FreeModePreservationData::TryGetLastTapInLayer(int layerId) const {
    for (int id = currentTapId; id >= 0; --id) {
        if (taps[id].layerId == layerId) return taps[id];
    }
    return std::nullopt;
}

std::vector<const FreeModeTap*> FreeModePreservationData::LastTapOfEachLayer() const {
    std::vector<const FreeModeTap*> lastTaps(colors.size());
    // Later taps overwrite earlier ones; the pointers hold only until `taps` changes.
    for (int id = 0; id <= currentTapId; ++id) lastTaps.at(taps[id].layerId) = &taps[id];
    return lastTaps;
}

bool FreeModePreservationData::Fits(int layersCount) const {
    const auto namesLayer = [&](const FreeModeTap& tap) { return tap.layerId >= 0 && tap.layerId < layersCount; };
    return std::ssize(colors) == layersCount && std::ssize(textures) >= layersCount && currentTapId >= -1 &&
           currentTapId < std::ssize(taps) && std::ranges::all_of(taps, namesLayer) &&
           std::ranges::all_of(userActions, namesLayer, &UserAction::tap);
}

}  // namespace Tessarune::Coloring
