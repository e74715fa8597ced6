/*
 * Measures how far each colour and the whole picture are done. The constructor totals the weights
 * and counts of all layers by colour and replays the layers already coloured through
 * IncrementProgress, which later taps also use. The getters then divide the running sums by those
 * fixed totals.
 */
#include "preparation/model/ColoringProgress.h"

#include <numeric>

#include "engine/storage/KeyValueStore.h"
#include "preparation/model/ByNumbersData.h"

namespace Tessarune::Preparation {
namespace {

constexpr std::string_view kSliderKey = "SliderVal";
constexpr float kEvenBlend = 0.5f;

}  // namespace

// The data object may still be under construction: its palette and its map of layers to colours
// must be ready, since both are read here.
ColoringProgress::ColoringProgress(const ByNumbersData& data, const std::vector<bool>& layersState,
                                   std::span<const float> weights)
    // The store keeps whatever was set, which may lie outside the blend's range.
    : _sliderValue(Clamp01(GetStore().GetFloat(kSliderKey, kEvenBlend))),
      _overallColorProgress(data.GetUniqueColorsCount()),
      _currentColorProgress(data.GetUniqueColorsCount()),
      _overallLayersCount(data.GetUniqueColorsCount()),
      _currentLayersCount(data.GetUniqueColorsCount()) {
    for (int colorId = 0; colorId < data.GetUniqueColorsCount(); ++colorId) {
        for (const int layerId : data.GetLayersIdsById(colorId)) {
            _overallColorProgress[colorId] += weights[layerId];
            ++_overallLayersCount[colorId];
            if (layersState[layerId]) IncrementProgress(colorId, weights[layerId]);
        }
        _overallProgress += _overallColorProgress[colorId];
    }
}

void ColoringProgress::IncrementProgress(int colorId, float weight) {
    _currentColorProgress.at(colorId) += weight;
    ++_currentLayersCount.at(colorId);
}

float ColoringProgress::GetColorProgress(int colorId) const {
    if (colorId < 0) return 0;
    // This also guards the division below. A colour with some area has at least one layer, so the
    // count cannot be zero either.
    if (_overallColorProgress.at(colorId) == 0) return 1;
    // Areas summed in another order can come out a little over their total.
    const float byArea = Clamp01(_currentColorProgress[colorId] / _overallColorProgress[colorId]);
    const float byCount =
        static_cast<float>(_currentLayersCount[colorId]) / static_cast<float>(_overallLayersCount[colorId]);
    // With a slider of 0.5 and layers of area 3 and 1, colouring the larger gives 0.5 * 0.75 + 0.5
    // * 0.5 = 0.625. A slider of 1 means area alone, 0 means count alone.
    return _sliderValue * byArea + (1 - _sliderValue) * byCount;
}

float ColoringProgress::GetImageProgress() const {
    if (_overallProgress == 0) return 1;
    const float colored = std::accumulate(_currentColorProgress.begin(), _currentColorProgress.end(), 0.0f);
    return Clamp01(colored / _overallProgress);
}

void ColoringProgress::SetSliderValue(float value) {
    GetStore().SetFloat(kSliderKey, value);
    _sliderValue = Clamp01(value);
}

}  // namespace Tessarune::Preparation
