#pragma once

#include "engine/render/VectorRenderer.h"

namespace Tessarune::Coloring {

/// Recolours the layers of the picture on its object's renderer, or only the selected ones. It does nothing unless it
/// has exactly one colour for each layer.
class ColorsModifier : public PictureModifier {
public:
    void SetColors(std::vector<Color> colors);

    void PrepareForRendering(std::span<LayerPaint> layers, const VectorPicture& asset, bool force) override;

private:
    std::vector<Color> _colors;
};

}  // namespace Tessarune::Coloring
