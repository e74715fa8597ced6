#pragma once

#include <span>
#include <vector>

namespace Tessarune::Preparation {

class ByNumbersData;

/// How much of each colour is done, by area and by number of layers. What has no area counts as done.
class ColoringProgress {
public:
    ColoringProgress() = default;
    /// The states and weights are those of the colourable layers.
    ColoringProgress(const ByNumbersData& data, const std::vector<bool>& layersState, std::span<const float> weights);

    void IncrementProgress(int colorId, float weight);

    /// From 0 to 1: a blend of the two measures. 0 for a negative id.
    float GetColorProgress(int colorId) const;
    /// From 0 to 1, by area alone.
    float GetImageProgress() const;

    /// The share of the area in the blend. It is stored for later pictures.
    void SetSliderValue(float value);

private:
    float _sliderValue = 0;
    std::vector<float> _overallColorProgress;
    float _overallProgress = 0;
    std::vector<float> _currentColorProgress;
    std::vector<int> _overallLayersCount;
    std::vector<int> _currentLayersCount;
};

}  // namespace Tessarune::Preparation
