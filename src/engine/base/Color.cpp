/*
 * Converts colours between hex or named text, bytes, float channels, and hue, saturation and
 * value. Text that fits no form gives an empty optional, not a partly read colour. The name table
 * is lower case, so ParseHtmlColor folds its input before the search.
 */
#include "engine/base/Color.h"

#include <array>
#include <charconv>
#include <ostream>

#include "engine/base/Strings.h"

namespace Tessarune {
namespace {

struct NamedColor {
    std::string_view name;
    Color32 color;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", {0, 255, 255}},    {"black", {0, 0, 0}},       {"blue", {0, 0, 255}},          {"brown", {165, 42, 42}},
    {"cyan", {0, 255, 255}},    {"darkblue", {0, 0, 139}},  {"fuchsia", {255, 0, 255}},     {"gray", {128, 128, 128}},
    {"green", {0, 128, 0}},     {"grey", {128, 128, 128}},  {"lightblue", {173, 216, 230}}, {"lime", {0, 255, 0}},
    {"magenta", {255, 0, 255}}, {"maroon", {128, 0, 0}},    {"navy", {0, 0, 128}},          {"olive", {128, 128, 0}},
    {"orange", {255, 165, 0}},  {"purple", {128, 0, 128}},  {"red", {255, 0, 0}},           {"silver", {192, 192, 192}},
    {"teal", {0, 128, 128}},    {"white", {255, 255, 255}}, {"yellow", {255, 255, 0}},
};

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

std::optional<Color32> ParseHexColor(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size() / width; ++i) {
        const char* first = digits.data() + i * width;
        // The end pointer shows whether the whole channel was read: "1g" stops after the 1 and is
        // refused.
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
        // A single digit counts as doubled: f is 15, and 15 * 17 = 255.
        if (width == 1) channels[i] *= 0x11;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, Color32 color) {
    // The unary plus promotes each byte to int; without it the stream would print characters.
    return stream << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Hue 1/3 is 2 sectors. Red gets fmod(5 + 2, 6) = 1 and loses the full saturation share;
        // green gets 5, whose min(5, -1) clamps to 0, so it keeps `value`.
        const float sector = std::fmod(offset + glm::fract(hue) * 6, 6.0f);
        return value - value * saturation * Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    // Greys and black leave here with hue 0, before the divisions by `range` and `value`.
    if (range <= 0) return {0, 0, value};
    float sector = (r - g) / range + 4;
    if (value == r) {
        sector = (g - b) / range;
    } else if (value == g) {
        sector = (b - r) / range + 2;
    }
    // Magenta has sector (0 - 1) / 1 = -1; fract wraps -1/6 to 5/6.
    return {glm::fract(sector / 6), range / value, value};
}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::optional<Color32> ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) return ParseHexColor(text.substr(1));
    const std::string name = ToLower(text);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == name) return named.color;
    }
    return std::nullopt;
}

}  // namespace Tessarune
