/*
 * Builds the pages of the four asset types from the settings and hands them out by type.
 * FromSettings reads one list for each type through ReadPages, which has ReadPage turn each entry
 * into colours or textures. The readers throw on bad input and ReadPages catches it page by page,
 * so one bad fill costs its whole page but not the others.
 */
#include "coloring/palettes/Palettes.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace Tessarune::Coloring {
namespace {

Color32 ReadColor(const Json& value) {
    const auto text = value.get<std::string>();
    if (const auto color = ParseHtmlColor(text)) return *color;
    throw std::invalid_argument(text + " is no colour");
}

GradientColor ReadTextureFill(const Json& value) {
    const auto name = value.get<std::string>();
    return {Texture::FromAsset("fills/" + name + ".png", Texture::Wrap::Repeat),
            Texture::FromAsset(PreviewAssetOf(name))};
}

GradientPalette ReadPage(const Json& value, PaletteType type) {
    GradientPalette page{.type = type, .name = value.at("name").get<std::string>()};
    const bool isTexture = type == PaletteType::Texture;
    for (const Json& fill : value.at(isTexture ? "textures" : "colors")) {
        if (isTexture) {
            page.colors.push_back(ReadTextureFill(fill));
        } else if (fill.is_array()) {
            // A pair gives the first and second colour. With fewer than two entries at() throws,
            // which drops the page.
            page.colors.emplace_back(ReadColor(fill.at(0)), ReadColor(fill.at(1)));
        } else {
            page.colors.emplace_back(ReadColor(fill));
        }
    }
    // An empty page counts as unreadable, so a page that is kept has at least one fill.
    if (page.colors.empty()) throw std::invalid_argument(page.name + " is empty");
    return page;
}

std::vector<GradientPalette> ReadPages(const Json& palettes, const char* key, PaletteType type) {
    std::vector<GradientPalette> pages;
    if (!palettes.contains(key)) return pages;
    for (const Json& value : palettes.at(key)) {
        try {
            // Pages are numbered by what was kept: if the second of three fails, the third ends up
            // at index 1.
            pages.push_back(ReadPage(value, type));
        } catch (const std::exception& error) {
            Log::Error("A {} palette page is left out: {}", key, error.what());
        }
    }
    return pages;
}

}  // namespace

std::string_view ToString(PaletteType type) {
    constexpr std::string_view kNames[] = {"None", "Basic", "Gradient", "Art", "Texture", "MyColors"};
    // The enum's number is the index, so the names must stay in its order and the type must lie
    // within 0 to 5.
    return kNames[static_cast<int>(type)];
}

std::string PreviewAssetOf(const std::string& textureName) {
    return "fills/previews/" + textureName + ".png";
}

Palettes Palettes::FromSettings(const Json& settings) {
    if (!settings.contains("palettes")) return {};
    const Json& palettes = settings.at("palettes");
    return {ReadPages(palettes, "basic", PaletteType::Basic), ReadPages(palettes, "gradient", PaletteType::Gradient),
            ReadPages(palettes, "art", PaletteType::Art), ReadPages(palettes, "texture", PaletteType::Texture)};
}

// The span points into this object's own vectors, so it must not outlive them or a change to them.
std::span<const GradientPalette> Palettes::OfType(PaletteType type) const {
    switch (type) {
        case PaletteType::Basic:
            return basePalettes;
        case PaletteType::Gradient:
            return gradientPalettes;
        case PaletteType::Art:
            return artPalettes;
        case PaletteType::Texture:
            return texturePalettes;
        default:
            return {};
    }
}

}  // namespace Tessarune::Coloring
