#pragma once

#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/text/TextLayout.h"

namespace Tessarune {

/// One texture of glyphs, each rasterised at the size at which it is drawn. It also has a solid patch, so that plain
/// boxes and text can share a draw call.
class GlyphAtlas {
public:
    /// The sideways places within a pixel at which a glyph can be had.
    static constexpr int kPhases = 4;

    struct Entry {
        /// Pixels from the pen; y is up.
        Rect bounds;
        /// From the lower left corner of the bounds, so its height is negative.
        Rect uv;
    };

    GlyphAtlas();

    /// The nearest of a limited set of sizes, so that growing text does not fill the atlas.
    static float RasterSize(float pixelSize);

    /// Null when the atlas is full: draw what is pending, Clear, and ask again.
    const Entry* Find(FontFace face, std::uint32_t glyph, float rasterSize, int phase);
    void Clear();

    GLuint texture() const { return _texture; }
    static Vec2 SolidUv();

private:
    Gl::TextureName _texture;
    std::unordered_map<std::uint64_t, Entry> _entries;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace Tessarune
