#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Tessarune {

/// In the icon face, an icon's name ("favorite", "arrow_back") is its text.
enum class FontFace { Regular, Bold, Display, Icons };

/// Shaped text, broken into lines. Distances are in ems from the block's upper left corner, y up.
struct TextLayout {
    struct Glyph {
        std::uint32_t id;
        /// On the base line.
        Vec2 position;
    };

    FontFace face = FontFace::Regular;
    std::vector<Glyph> glyphs;
    Vec2 size{0, 0};
    int lineCount = 0;
};

inline constexpr float kNoWrap = std::numeric_limits<float>::infinity();

/// Breaks at "\n", and at spaces to stay within `maxWidth` ems; a longer word is left whole. `alignment` places each
/// line in the block: 0 left, 0.5 centred, 1 right. Capitals sit in the middle of their line. A text with Cyrillic
/// letters is set in the bold body face in place of the display face; the layout's face says which was used.
TextLayout LayoutText(std::string_view text, FontFace face, float maxWidth = kNoWrap, float alignment = 0);

}  // namespace Tessarune
