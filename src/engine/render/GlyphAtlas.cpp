/*
 * Packs rasterised glyphs into one 2048 by 2048 single-channel texture, left to right in shelves.
 * Find is the way in: it answers from the table of entries or rasterises, uploads and records the
 * glyph. Nothing is evicted singly, so a full atlas makes Find return null until Clear empties the
 * table. A pointer from Find stays valid while other glyphs are added, but not past Clear.
 */
#include "engine/render/GlyphAtlas.h"

#include <utility>

#include "engine/text/Font.h"

namespace Tessarune {
namespace {

constexpr int kSide = 2048;
constexpr int kSolidSide = 4;
// A clear border, so that filtering never reads a neighbour.
constexpr int kBorder = 1;

constexpr float kFineSizesUpTo = 64;
constexpr float kLargestSize = 512;
constexpr float kSizesPerOctave = 4;

}  // namespace

GlyphAtlas::GlyphAtlas() {
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kSide, kSide);
    Gl::SetSampling(GL_LINEAR, GL_LINEAR);
    // Rows of four bytes suit the default unpack alignment, so this upload needs no glPixelStorei.
    const std::vector<std::uint8_t> solid(kSolidSide * kSolidSide, 255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSolidSide, kSolidSide, GL_RED, GL_UNSIGNED_BYTE, solid.data());
    Clear();
}

float GlyphAtlas::RasterSize(float pixelSize) {
    if (pixelSize <= kFineSizesUpTo) return std::round(pixelSize * 2) / 2;
    // Rounds up to a quarter of an octave, so that large glyphs are shrunk rather than enlarged up
    // to the cap of 512. For 100, log2 is 6.64, which becomes 6.75 and gives about 107.6.
    return std::min(std::exp2(std::ceil(std::log2(pixelSize) * kSizesPerOctave) / kSizesPerOctave), kLargestSize);
}

Vec2 GlyphAtlas::SolidUv() {
    // The middle of the patch, (2, 2) in texels, so linear filtering meets solid texels on every
    // side.
    return Vec2(kSolidSide / 2.0f / kSide);
}

// Leaves the texture as it is. The first shelf starts to the right of the solid patch and is at
// least as high, so no glyph overwrites it.
void GlyphAtlas::Clear() {
    _entries.clear();
    _shelfX = kSolidSide;
    _shelfY = 0;
    _shelfHeight = kSolidSide;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(FontFace face, std::uint32_t glyph, float rasterSize, int phase) {
    // Twice the size is a whole number up to 64 and at most 1024 above, so it fits its 16 bits;
    // the phase stays below the face's bits.
    const std::uint64_t key = std::uint64_t{glyph} << 32 | static_cast<std::uint64_t>(rasterSize * 2) << 16 |
                              static_cast<std::uint64_t>(face) << 8 | static_cast<std::uint64_t>(phase);
    if (const auto known = _entries.find(key); known != _entries.end()) return &known->second;

    const GlyphBitmap bitmap = Font::Get(face).Rasterize(glyph, rasterSize, static_cast<float>(phase) / kPhases);
    // A glyph without coverage, such as a space, is stored with a default entry, so it takes no
    // room and is not rasterised again.
    if (bitmap.coverage.empty()) return &_entries[key];
    const int width = bitmap.width + 2 * kBorder;
    const int height = bitmap.height + 2 * kBorder;
    if (_shelfX + width > kSide) {
        // The next shelf begins below the tallest glyph of this one. At x = 2030, a glyph 30 wide
        // would end at 2060 and so wraps.
        _shelfY += std::exchange(_shelfHeight, 0);
        _shelfX = 0;
    }
    if (_shelfY + height > kSide || width > kSide) return nullptr;

    std::vector<std::uint8_t> padded(static_cast<std::size_t>(width) * height);
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                    padded.begin() + (row + kBorder) * width + kBorder);
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Rows are packed without padding and may have any width; the default alignment of 4 would
    // skew them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, _shelfX, _shelfY, width, height, GL_RED, GL_UNSIGNED_BYTE, padded.data());

    // With a top of 10 and 12 rows, the padded height is 14 and the lower edge 10 + 1 - 14 = -3,
    // one border pixel below the ink.
    const Vec2 lowerLeft(bitmap.left - kBorder, bitmap.top + kBorder - height);
    const Entry entry{
        Rect::FromCorners(lowerLeft, lowerLeft + Vec2(width, height)),
        Rect::FromCorners(Vec2(_shelfX, _shelfY + height) / Vec2(kSide), Vec2(_shelfX + width, _shelfY) / Vec2(kSide))};
    _shelfX += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return &(_entries[key] = entry);
}

}  // namespace Tessarune
