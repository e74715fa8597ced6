#pragma once

#include "engine/render/VectorRenderer.h"

namespace Tessarune::Coloring {

/// Gives each layer of the picture on its object's renderer one colour: white, until it is given another.
class SVGLayersColorsModifier : public PictureModifier {
public:
    /// Makes every layer white.
    void InitColors(std::span<const PictureLayer> layers);

    /// Takes as many as fit, from the first layer on.
    void SetCustomColors(std::span<const Color32> colors);
    /// Takes them only if there is one for each layer.
    void SetColors32AndUpdate(std::span<const Color32> colors);

    /// Shows at the next rebuild.
    void SetColor32(int layerId, Color32 color) { _svgColors.at(layerId) = color; }
    void SetColor32AndUpdate(int layerId, Color32 color);
    void SetColor32AndUpdate(const std::vector<int>& layerIds, const std::vector<Color32>& colors);

    Color32 GetColor(int layerId) const { return _svgColors.at(layerId); }
    /// True when none of red, green and blue is at its brightest.
    bool IsLayerColored(int layerId) const;

    void PrepareForRendering(std::span<LayerPaint> layers, const VectorPicture& asset, bool force) override;

private:
    std::vector<Color32> _svgColors;
};

}  // namespace Tessarune::Coloring
