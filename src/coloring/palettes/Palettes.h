#pragma once

#include <span>
#include <vector>

#include "coloring/model/GradientColor.h"
#include "engine/storage/Json.h"

namespace Tessarune::Coloring {

/// The numbers are stored with the player's choice.
enum class PaletteType { None = 0, Basic = 1, Gradient = 2, Art = 3, Texture = 4, MyColors = 5 };

/// The types whose pages come from the configuration; My colors is filled by the player.
inline constexpr PaletteType kAssetPaletteTypes[] = {PaletteType::Basic, PaletteType::Gradient, PaletteType::Art,
                                                     PaletteType::Texture};

constexpr bool IsAssetType(PaletteType type) {
    return type >= PaletteType::Basic && type <= PaletteType::Texture;
}

std::string_view ToString(PaletteType type);

/// The swatch picture of a texture fill, under assets/textures/.
std::string PreviewAssetOf(const std::string& textureName);

/// One page of fills.
struct GradientPalette {
    PaletteType type = PaletteType::None;
    /// A term of the translations.
    std::string name;
    std::vector<GradientColor> colors;
};

/// Every page that the game offers. Textures are only named here, and read when first drawn.
struct Palettes {
    std::vector<GradientPalette> basePalettes;
    std::vector<GradientPalette> gradientPalettes;
    std::vector<GradientPalette> artPalettes;
    std::vector<GradientPalette> texturePalettes;

    /// From the setting "palettes". A page that cannot be read is logged and left out.
    static Palettes FromSettings(const Json& settings);

    /// Empty for None and MyColors.
    std::span<const GradientPalette> OfType(PaletteType type) const;
};

}  // namespace Tessarune::Coloring
