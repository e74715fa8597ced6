#pragma once

#include <span>

#include "coloring/model/FreeModePreservationData.h"
#include "engine/picture/VectorPicture.h"

namespace Tessarune::Coloring {

/// The free mode's state for the open picture: the current fill and the record of the work. A restart makes a new one.
class FreeModeData {
public:
    /// From this progress on, a picture counts as finished.
    static constexpr int kFinishedProgress = 90;

    /// What the next tap paints.
    GradientColor CurrentGradient;
    /// A working copy of the fills, with an entry for every layer, colourable or not.
    std::vector<GradientColor> svgColors;
    FreeModePreservationData PreservationData;

    /// Of a loaded record that does not fit the picture only the colours are kept.
    explicit FreeModeData(std::span<const PictureLayer> layers, std::optional<FreeModePreservationData> loaded = {});

    int activeLayersCount() const { return _activeLayersCount; }
    /// True when a loaded record did not fit, so the file holds work that this record lacks.
    bool droppedLoadedHistory() const { return _droppedLoadedHistory; }

    /// False for a layer that cannot be coloured.
    bool DoFloodFillLayerId(int layerId, Vec2 point);
    FreeModePreservationData::Undone DoUndo();

    /// Whole percent: 0 only when nothing is filled, and 100 only when everything is.
    int GetProgress() const;

    /// Writes the session picture's progress file, then reports the progress. Throws FileError.
    void SaveCurrentData() const;

private:
    void ShowEveryFillOfTheStack();

    int _activeLayersCount;
    bool _droppedLoadedHistory = false;
};

}  // namespace Tessarune::Coloring
