#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/text/Font.h"

namespace Tessarune {
namespace {

float Measure(const Font& font, std::string_view text) {
    std::vector<TextLayout::Glyph> unused;
    return font.Shape(text, {0, 0}, unused);
}

/// The length of the longest run of words that fits, and of one word at least.
std::size_t FittingLength(const Font& font, std::string_view text, float maxWidth) {
    if (maxWidth == kNoWrap || Measure(font, text) <= maxWidth) return text.size();
    std::size_t length = std::min(text.find(' '), text.size());
    while (length < text.size()) {
        const std::size_t longer = std::min(text.find(' ', length + 1), text.size());
        if (Measure(font, text.substr(0, longer)) > maxWidth) break;
        length = longer;
    }
    return length;
}

/// Any letter of the Cyrillic blocks, U+0400 to U+052F: in UTF-8 their lead bytes are 0xD0 to 0xD4.
bool HasCyrillic(std::string_view text) {
    constexpr unsigned char kFirstLead = 0xD0;
    constexpr unsigned char kLastLead = 0xD4;
    return std::ranges::any_of(text, [](char byte) {
        const auto value = static_cast<unsigned char>(byte);
        return value >= kFirstLead && value <= kLastLead;
    });
}

/// The display face draws some Cyrillic letters in forms that a Russian reader takes for Latin ones ("д" as "g", "т"
/// as "m"), so such a text gets the body face's bold, whole, rather than a mix of faces.
FontFace FaceFor(std::string_view text, FontFace face) {
    return face == FontFace::Display && HasCyrillic(text) ? FontFace::Bold : face;
}

}  // namespace

TextLayout LayoutText(std::string_view text, FontFace requested, float maxWidth, float alignment) {
    const FontFace face = FaceFor(text, requested);
    const Font& font = Font::Get(face);
    TextLayout layout{.face = face};
    for (std::string_view rest : Split(text, '\n')) {
        do {
            const std::size_t length = FittingLength(font, rest, maxWidth);
            const std::size_t firstGlyph = layout.glyphs.size();
            const float baseLine = -layout.size.y - (font.lineHeight() + font.capHeight()) / 2;
            const float width = font.Shape(rest.substr(0, length), {0, baseLine}, layout.glyphs);
            for (std::size_t i = firstGlyph; i < layout.glyphs.size(); ++i)
                layout.glyphs[i].position.x -= alignment * width;

            layout.size = {std::max(layout.size.x, width), layout.size.y + font.lineHeight()};
            ++layout.lineCount;
            rest.remove_prefix(std::min(length + 1, rest.size()));
        } while (!rest.empty());
    }
    for (TextLayout::Glyph& glyph : layout.glyphs) glyph.position.x += alignment * layout.size.x;
    return layout;
}

}  // namespace Tessarune
