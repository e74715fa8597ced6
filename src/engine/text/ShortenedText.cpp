/*
 * Shortens a text by a binary search over the number of characters kept, laying out each candidate
 * to measure it. Cuts are made only at the offsets from CharacterStarts, so no UTF-8 sequence is
 * split.
 */
#include "engine/text/ShortenedText.h"

#include <vector>

namespace Tessarune {
namespace {

constexpr std::string_view kEllipsis = "…";

/// Where each character starts, and the end.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character: "aé" is 61 C3 A9 and gives the starts 0
        // and 1, then the end 3.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

}  // namespace

std::string ShortenedInTheMiddle(std::string_view text, FontFace face, float maxWidth) {
    const auto fits = [face, maxWidth](std::string_view candidate) {
        return LayoutText(candidate, face).size.x <= maxWidth;
    };
    if (fits(text)) return std::string(text);

    const std::vector<std::size_t> starts = CharacterStarts(text);
    const std::size_t characters = starts.size() - 1;
    // Keeping k characters: the first half of them, and the rest from the end.
    const auto keeping = [&](std::size_t kept) {
        // An odd character goes to the head: keeping 5 of "abcdefghij" gives "abc…ij".
        const std::size_t head = (kept + 1) / 2;
        const std::size_t tail = kept - head;
        return std::string(text.substr(0, starts[head])) + std::string(kEllipsis) +
               std::string(text.substr(starts[characters - tail]));
    };
    std::size_t least = 0;
    std::size_t most = characters - 1;
    while (least < most) {
        // Rounded up, so that with 3 and 4 left it tries 4; rounding down would try 3 for ever. If
        // nothing fits, the result is the ellipsis alone.
        const std::size_t middle = (least + most + 1) / 2;
        if (fits(keeping(middle))) {
            least = middle;
        } else {
            most = middle - 1;
        }
    }
    return keeping(least);
}

}  // namespace Tessarune
