/*
 * Keeps a list of colours matched to layers by index and paints them over the layers whenever the
 * renderer prepares the picture.
 */
#include "coloring/picture/ColorsModifier.h"

namespace Tessarune::Coloring {

void ColorsModifier::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    UpdateRenderer();
}

void ColorsModifier::PrepareForRendering(std::span<LayerPaint> layers, const VectorPicture& /*asset*/, bool /*force*/) {
    // An empty or outdated list leaves the paint as it came in.
    if (layers.size() != _colors.size()) return;
    for (int id = 0; id < std::ssize(layers); ++id) {
        if (useSelection && std::ranges::find(layerSelection, id) == layerSelection.end()) continue;
        std::ranges::fill(layers[id].shapeColors, _colors[id].ToColor32());
    }
}

}  // namespace Tessarune::Coloring
