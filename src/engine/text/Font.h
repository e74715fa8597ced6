#pragma once

#include <memory>

#include "engine/text/TextLayout.h"

namespace Tessarune {

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen to the upper left corner; y is up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One of the game's font files: shaping and rasterising. Loaded on first use and kept. Main thread only.
class Font {
public:
    /// Throws when the file is missing.
    static Font& Get(FontFace face);

    explicit Font(FontFace face);
    ~Font();

    /// In ems.
    float lineHeight() const { return _lineHeight; }
    float capHeight() const { return _capHeight; }

    /// Appends the glyphs of one line, whose pen starts at `origin`, and returns its width in ems.
    float Shape(std::string_view text, Vec2 origin, std::vector<TextLayout::Glyph>& glyphs) const;

    /// `shift` moves the outline right by a fraction of a pixel, which keeps small text evenly spaced.
    GlyphBitmap Rasterize(std::uint32_t glyph, float pixelSize, float shift) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
    bool _isIconFont;
    float _lineHeight = 1;
    float _capHeight = 1;
};

}  // namespace Tessarune
