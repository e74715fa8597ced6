#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace Tessarune {

/// A colour as it is stored and compared: eight bits a channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

std::ostream& operator<<(std::ostream& stream, Color32 color);

/// A colour as it is drawn and blended: channels from 0 to 1, alpha not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color(Color32 color) : Color(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f) {}

    /// Hue, saturation and value, each from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);
    static Color FromVector(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }

    Vec3 ToHsv() const;
    Vec4 ToVector() const { return {r, g, b, a}; }

    /// Clamps each channel and rounds halves to even.
    Color32 ToColor32() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color32 kWhite{255, 255, 255, 255};
inline constexpr Color32 kBlack{0, 0, 0, 255};
inline constexpr Color32 kClear{255, 255, 255, 0};

inline Color Lerp(Color from, Color to, float amount) {
    return Color::FromVector(glm::mix(from.ToVector(), to.ToVector(), amount));
}

/// Reads #RGB, #RGBA, #RRGGBB, #RRGGBBAA or one of the basic colour names.
std::optional<Color32> ParseHtmlColor(std::string_view text);

}  // namespace Tessarune
