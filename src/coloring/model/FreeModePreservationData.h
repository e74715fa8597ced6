#pragma once

#include <optional>
#include <vector>

#include "coloring/model/GradientColor.h"

namespace Tessarune::Coloring {

/// One fill of one layer.
struct FreeModeTap {
    int layerId = 0;
    GradientColor color;
    /// World units.
    Vec2 tapPos{0, 0};

    bool operator==(const FreeModeTap&) const = default;
};

/// One step of the replay. For an undo, the tap holds the fill that the layer returns to.
struct UserAction {
    FreeModeTap tap;
    bool isReverse = false;

    bool operator==(const UserAction&) const = default;
};

/// The player's work on one picture, as it is saved: the undo stack, the replay script and each layer's fill.
struct FreeModePreservationData {
    /// The newest of `taps`, or -1.
    int currentTapId = -1;
    std::vector<FreeModeTap> taps;
    /// Every fill and every undo; never shortened.
    std::vector<UserAction> userActions;
    /// One of each for every colourable layer.
    std::vector<GradientColor> colors;
    std::vector<std::string> textures;

    struct Undone {
        FreeModeTap last;
        /// What the layer returns to: its earlier tap, or white at the origin.
        FreeModeTap previous;
    };

    FreeModePreservationData() = default;
    /// An untouched picture.
    explicit FreeModePreservationData(int layersCount) : colors(layersCount), textures(layersCount) {}

    bool UndoReady() const { return currentTapId >= 0; }

    void PreserveTapOnFloodFill(const GradientColor& fill, int layerId, Vec2 point);
    /// Only while UndoReady.
    Undone DoUndo();
    void AddUserAction(const FreeModeTap& tap, bool isUndo);

    std::optional<FreeModeTap> TryGetLastTapInLayer(int layerId) const;
    /// TryGetLastTapInLayer for every layer in one pass; null where a layer has no tap.
    std::vector<const FreeModeTap*> LastTapOfEachLayer() const;

    /// False when it was made for another number of layers, or one of its indices leads nowhere.
    bool Fits(int layersCount) const;

    bool operator==(const FreeModePreservationData&) const = default;
};

}  // namespace Tessarune::Coloring
