#pragma once

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/render/Texture.h"

namespace Tessarune::Coloring {

/// One fill: a solid colour (both colours equal), a gradient, or a palette texture. Opaque white at first.
struct GradientColor {
    Color32 firstColor = kWhite;
    Color32 secondColor = kWhite;
    /// Empty for colours. Fills are drawn by looking this name up in the palettes.
    std::string textureName;
    /// Only the palettes' own fills are sure to have these; they are not saved.
    TexturePtr texture;
    TexturePtr texturePreview;

    GradientColor() = default;
    explicit GradientColor(Color32 color) : firstColor(color), secondColor(color) {}
    GradientColor(Color32 first, Color32 second) : firstColor(first), secondColor(second) {}
    GradientColor(TexturePtr image, TexturePtr preview) {
        if (!image) return;
        textureName = image->name();
        texture = std::move(image);
        texturePreview = std::move(preview);
    }

    bool isTexture() const { return !textureName.empty(); }

    /// The same look, whether or not the images are at hand.
    bool operator==(const GradientColor& other) const {
        return firstColor == other.firstColor && secondColor == other.secondColor && textureName == other.textureName;
    }
};

/// Told of a fill that the player chose.
using FillCallback = std::function<void(const GradientColor&)>;

}  // namespace Tessarune::Coloring
