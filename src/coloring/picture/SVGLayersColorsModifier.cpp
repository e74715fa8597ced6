/*
 * Stores one colour for each layer and paints it on all of the layer's shapes when the renderer
 * prepares the picture. InitColors fixes the length of the list, and the setters never change it,
 * so it has to run before they can have an effect.
 */
#include "coloring/picture/SVGLayersColorsModifier.h"

namespace Tessarune::Coloring {

void SVGLayersColorsModifier::InitColors(std::span<const PictureLayer> layers) {
    _svgColors.assign(layers.size(), kWhite);
    UpdateRenderer();
}

void SVGLayersColorsModifier::SetCustomColors(std::span<const Color32> colors) {
    // Three colours for five layers change layers 0 to 2 and leave 3 and 4 as they were.
    std::copy_n(colors.begin(), std::min(colors.size(), _svgColors.size()), _svgColors.begin());
    UpdateRenderer();
}

void SVGLayersColorsModifier::SetColors32AndUpdate(std::span<const Color32> colors) {
    if (colors.size() == _svgColors.size()) std::ranges::copy(colors, _svgColors.begin());
    UpdateRenderer();
}

void SVGLayersColorsModifier::SetColor32AndUpdate(int layerId, Color32 color) {
    SetColor32(layerId, color);
    UpdateRenderer();
}

void SVGLayersColorsModifier::SetColor32AndUpdate(const std::vector<int>& layerIds,
                                                  const std::vector<Color32>& colors) {
    // Needs at least as many colours as ids, since at() throws otherwise; surplus colours are
    // ignored.
    for (std::size_t i = 0; i < layerIds.size(); ++i) SetColor32(layerIds[i], colors.at(i));
    UpdateRenderer();
}

bool SVGLayersColorsModifier::IsLayerColored(int layerId) const {
    const Color32 color = GetColor(layerId);
    return color.r != kWhite.r && color.g != kWhite.g && color.b != kWhite.b;
}

void SVGLayersColorsModifier::PrepareForRendering(std::span<LayerPaint> layers, const VectorPicture& /*asset*/,
                                                  bool /*force*/) {
    // The picture can be drawn between its arrival and InitColors.
    for (std::size_t id = 0; id < layers.size(); ++id) {
        // Layers without a stored colour are drawn white.
        std::ranges::fill(layers[id].shapeColors, id < _svgColors.size() ? _svgColors[id] : kWhite);
    }
}

}  // namespace Tessarune::Coloring
