#pragma once

#include <optional>
#include <span>

#include "coloring/model/GradientColor.h"
#include "engine/picture/VectorPicture.h"
#include "preparation/model/ByNumbersPreservationData.h"
#include "preparation/model/ColoringProgress.h"
#include "preparation/model/NumbersData.h"

namespace Tessarune::Preparation {

/// The distinct colours of the colourable layers, in order of first appearance.
std::vector<Color32> DistinctColors(std::span<const PictureLayer> layers);

/// One picture as it is coloured by numbers: its palette, the layers that each colour has left, and the progress.
/// A colour id is a place in the palette; the number shown is one more. Every refresh of the scene makes a new one.
class ByNumbersData {
public:
    static constexpr int kNone = -1;

    int currentColorId = 0;
    /// The author's colour of every layer, colourable or not.
    std::vector<Color32> svgColors;
    /// A slot for every layer, which the model itself leaves empty.
    std::vector<Coloring::GradientColor> gradientColors;

    /// Palette info that does not fit the picture is ignored, and a record of another length is resized.
    ByNumbersData(std::span<const PictureLayer> layers, const ByNumbersPaletteColors& info, int apiVersion,
                  std::optional<ByNumbersPreservationData> loadedData = {});

    int activeLayersCount() const { return _activeLayersCount; }
    const ByNumbersPreservationData& PreservationData() const { return _preservationData; }
    const ByNumbersPreservationData& GetCurrentData() const { return _preservationData; }

    Color32 currentColor() const { return _uniqueColors.at(currentColorId); }
    void SetColorById(int id) { currentColorId = id; }
    std::vector<Color32> GetUniqueColors() const { return _uniqueColors; }
    int GetUniqueColorsCount() const { return static_cast<int>(_uniqueColors.size()); }
    /// For each colourable layer its colour, or white while it is not coloured.
    std::vector<Color32> GetCompletedColors() const;
    /// The first colour with layers left, or kNone.
    int GetFirstAvailableColorId() const;

    /// The layers that the colour has left, ascending. The list shrinks as they are coloured.
    const std::vector<int>& GetCurrentLayersById(int colorId) const { return _sameColorLayersIds.at(colorId); }
    const std::vector<int>& GetCurrentLayers() const { return GetCurrentLayersById(currentColorId); }
    std::vector<PictureLayer> GetLayersById(std::span<const PictureLayer> layers, int colorId) const;
    /// All layers of the colour, coloured or not.
    std::vector<int> GetLayersIdsById(int colorId) const;
    /// The layer's place when all are listed colour by colour, or kNone.
    int GetIndexByLayerId(int layerId) const;

    /// Colours the layer if the current colour has it left.
    bool DoColorLayerId(int layerId, Vec2 tapPosition);
    void ColorLayerId(int layerId, Vec2 tapPosition, int colorId, int tapId);
    /// Colours the layer with whichever colour has it left, and returns that colour or kNone.
    int UpdateColorLayerId(int layerId, Vec2 tapPosition, int tapId);
    /// Also true for a layer that cannot be coloured.
    bool IsLayerColored(int layerId) const;

    float GetProgressByColorId(int colorId) const { return _progress.GetColorProgress(colorId); }
    float currentProgress() const { return GetProgressByColorId(currentColorId); }
    float overallProgress() const { return _progress.GetImageProgress(); }
    void SetProgressSliderValue(float value) { _progress.SetSliderValue(value); }
    bool IsColorComplete(int colorId) const { return GetCurrentLayersById(colorId).empty(); }
    bool CheckIfCurrentColorComplete() const { return IsColorComplete(currentColorId); }
    bool IsColoringComplete() const { return GetFirstAvailableColorId() == kNone; }
    /// Whole percent: 0 only when nothing is coloured, and 100 only when everything is.
    int GetProgress() const;

    /// Writes the session picture's state file, then reports the progress. Throws FileError.
    void SaveCurrentData() const;

private:
    std::vector<std::vector<int>> _sameColorLayersIds;
    std::vector<Color32> _uniqueColors;
    int _activeLayersCount;
    ByNumbersPreservationData _preservationData;
    ColoringProgress _progress;
    std::vector<float> _layersWeights;
    /// Each colourable layer's colour id.
    std::vector<int> _layersMap;
};

}  // namespace Tessarune::Preparation
