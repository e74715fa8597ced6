#pragma once

#include <map>

#include "coloring/palettes/Palettes.h"

namespace Tessarune {
struct Box;
}

namespace Tessarune::Scenes {

/// The previews of all texture fills, and a patch of white, in one texture, so that a page of swatches with their rims
/// is one draw call. The palette's drawings share it. Its files are read when it is first drawn.
class PreviewSheet {
public:
    explicit PreviewSheet(std::span<const Coloring::GradientPalette> pages);

    /// Makes the box show its part of that preview. Null, or a texture that no page has, gives the white patch.
    void Show(Box& box, const Texture* preview);

private:
    Image Draw() const;

    /// By texture name. Cell 0 is the white patch.
    std::map<std::string, int> _cells;
    int _columns = 1;
    TexturePtr _texture;
};

using PreviewSheetPtr = std::shared_ptr<PreviewSheet>;

}  // namespace Tessarune::Scenes
