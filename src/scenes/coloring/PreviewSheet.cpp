/*
 * Packs the previews of the texture fills into one square sheet and points boxes at their part of
 * it. The constructor numbers the texture names, the first Show has Draw read and paint the files,
 * and later calls only calculate from the cell number. Draw and Show must agree on the grid:
 * column cell % _columns, row cell / _columns.
 */
#include "scenes/coloring/PreviewSheet.h"

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/image/Png.h"
#include "engine/render/Painter.h"

namespace Tessarune::Scenes {
namespace {

constexpr int kPreviewPixels = 96;
/// A preview's edge is drawn on this far, so that filtering takes nothing from its neighbours.
constexpr int kGutter = 8;
constexpr int kCellPixels = kPreviewPixels + 2 * kGutter;

Image ReadPreview(const std::string& textureName) {
    const Path file = AssetPath("textures") / Coloring::PreviewAssetOf(textureName);
    if (auto image = Png::Decode(Files::TryRead(file).value_or(""))) return std::move(*image);
    Log::Error("Cannot load the texture {}", file.string());
    return {1, 1, kWhite};
}

}  // namespace

// Numbers start at 1, and a repeated name keeps its first one. The grid needs room for cell 0 too,
// hence the <= below: 8 names fit 3 columns, 9 need 4.
PreviewSheet::PreviewSheet(std::span<const Coloring::GradientPalette> pages) {
    for (const Coloring::GradientPalette& page : pages) {
        for (const Coloring::GradientColor& fill : page.colors) _cells.try_emplace(fill.textureName, _cells.size() + 1);
    }
    while (_columns * _columns <= std::ssize(_cells)) ++_columns;
}

void PreviewSheet::Show(Box& box, const Texture* preview) {
    if (!_texture) _texture = Texture::FromImage(Draw());
    const auto found = preview ? _cells.find(preview->name()) : _cells.end();
    const int cell = found == _cells.end() ? 0 : found->second;
    const Vec2 corner(cell % _columns * kCellPixels + kGutter, cell / _columns * kCellPixels + kGutter);
    // Maps the uv that the box already has, so on entry it must be relative to the whole preview,
    // not to the sheet.
    const auto toSheet = [&](Vec2 uv) { return (corner + uv * Vec2(kPreviewPixels)) / _texture->size(); };
    box.texture = _texture.get();
    box.uv = Rect::FromCorners(toSheet(box.uv.min()), toSheet(box.uv.max()));
}

Image PreviewSheet::Draw() const {
    Image sheet(_columns * kCellPixels, _columns * kCellPixels, kWhite);
    for (const auto& [name, cell] : _cells) {
        const Image preview = ReadPreview(name);
        const int left = cell % _columns * kCellPixels;
        const int bottomRow = sheet.height - 1 - cell / _columns * kCellPixels;
        for (int y = 0; y < kCellPixels; ++y) {
            for (int x = 0; x < kCellPixels; ++x) {
                // In the gutter these coordinates can lie below 0 or past the preview's end, and
                // GetPixel has to take them.
                sheet.At(left + x, bottomRow - y) = preview.GetPixel((x - kGutter) * preview.width / kPreviewPixels,
                                                                     (y - kGutter) * preview.height / kPreviewPixels);
            }
        }
    }
    return sheet;
}

}  // namespace Tessarune::Scenes
