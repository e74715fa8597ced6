/*
 * Turns text into positioned glyphs with HarfBuzz and glyph numbers into coverage bitmaps with
 * FreeType, both working on one copy of the font file in memory. Shape measures in font units
 * divided by the em, so its results hold for any pixel size. Rasterize takes the glyph ids that
 * Shape gives and sets the size on the FreeType face at each call, which leaves shaping
 * unaffected.
 */
#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <array>

#include "engine/base/Application.h"
#include "engine/base/Owned.h"
#include "engine/storage/Files.h"

namespace Tessarune {
namespace {

// In the order of FontFace, whose value is the index here and in the cache of Get.
constexpr std::array kFontFiles{"Manrope-Medium.ttf", "Manrope-Bold.ttf", "Comfortaa-Bold.ttf",
                                "MaterialIcons-Regular.ttf"};
constexpr float kTextLineHeight = 1.3f;
// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so the shaper
// and the library, which both read the font from `bytes`, go before it.
struct Font::Handles {
    std::string bytes;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    /// The library owns it.
    FT_Face face = nullptr;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

Font& Font::Get(FontFace face) {
    static std::array<std::optional<Font>, kFontFiles.size()> fonts;
    std::optional<Font>& font = fonts.at(static_cast<std::size_t>(face));
    // When loading throws, the slot stays empty and the next call tries again.
    return font ? *font : font.emplace(face);
}

Font::Font(FontFace face) : _handles(std::make_unique<Handles>()), _isIconFont(face == FontFace::Icons) {
    const Path file = InstallFolder() / "fonts" / kFontFiles.at(static_cast<std::size_t>(face));
    const std::string& bytes = _handles->bytes = Files::Read(file);

    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned from here on, so that the throw below releases it.
    _handles->library.reset(library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0,
                           &_handles->face) != 0) {
        throw FileError("Cannot use the font " + file.string());
    }

    // Read-only mode makes the blob point into `bytes` without copying. The font keeps a reference
    // to its face and the face one to the blob, so the local owners may let go at the end of the
    // constructor.
    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> shaperFace(hb_face_create(blob.get(), 0));
    _handles->shaper.reset(hb_font_create(shaperFace.get()));

    // An icon fills its em square and stands on the base line.
    if (_isIconFont) return;
    _lineHeight = kTextLineHeight;
    // Unscaled metrics are in font units: an H 1400 units high in an em of 2000 gives a cap height
    // of 0.7.
    FT_Load_Char(_handles->face, 'H', FT_LOAD_NO_SCALE);
    _capHeight = static_cast<float>(_handles->face->glyph->metrics.horiBearingY) / _handles->face->units_per_EM;
}

Font::~Font() = default;

float Font::Shape(std::string_view text, Vec2 origin, std::vector<TextLayout::Glyph>& glyphs) const {
    if (text.empty()) return 0;
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_handles->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // The shaper's scale was never set, so it is the default of one em in font units: an advance
    // of 1200 in an em of 2000 moves the pen by 0.6.
    const float em = _handles->face->units_per_EM;
    float pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) / em;
        glyphs.push_back({infos[i].codepoint, origin + offset + Vec2(pen, 0)});
        pen += static_cast<float>(positions[i].x_advance) / em;
    }
    return pen;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, float pixelSize, float shift) const {
    FT_Face face = _handles->face;
    constexpr int kPointsPerInch = 72;
    // At 72 dots per inch a point is a pixel, so 20.5 pixels are passed as 1312 sixty-fourths. A
    // width of 0 means the same as the height.
    FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * kSubpixels), kPointsPerInch, kPointsPerInch);
    // Light hinting sharpens the tops and bottoms of letters and leaves their widths alone.
    if (FT_Load_Glyph(face, glyph, _isIconFont ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT) != 0) return {};
    // Moved after the hinting done on loading and before rendering; a shift of 0.25 is 16 units.
    FT_Outline_Translate(&face->glyph->outline, RoundToInt(shift * kSubpixels), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), face->glyph->bitmap_left,
                       face->glyph->bitmap_top};
    for (int row = 0; row < bitmap.height && bitmap.width > 0; ++row) {
        // The pitch is the distance in bytes between rows and can differ from the width, so rows
        // are copied one by one. The copy is needed because the next glyph loaded reuses this
        // slot.
        const std::uint8_t* first = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

}  // namespace Tessarune
