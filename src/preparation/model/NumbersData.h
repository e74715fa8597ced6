#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Tessarune::Preparation {

/// One entry of the palette.
struct ColorInfo {
    /// The colour's place among the picture's distinct colours, in order of first appearance.
    int id = -1;
    /// Its number is drawn in the dark label colour.
    bool isBlack = false;

    ColorInfo() = default;
    explicit ColorInfo(int i) : id(i) {}

    void NegateBlackState() { isBlack = !isBlack; }

    bool operator==(const ColorInfo&) const = default;
};

/// The palette-info file: the order that the author gave a picture's colours.
struct ByNumbersPaletteColors {
    std::vector<ColorInfo> colors;

    ByNumbersPaletteColors() = default;
    /// In order of first appearance.
    explicit ByNumbersPaletteColors(int colorsCount);

    /// It names each of that many colours exactly once.
    bool Fits(int colorsCount) const;

    /// Throws for a text that is no JSON object or has a member of the wrong type.
    static ByNumbersPaletteColors FromJson(std::string_view text);
    std::string ToJson() const;

    bool operator==(const ByNumbersPaletteColors&) const = default;
};

/// The square that a number label takes, in world units.
struct NData {
    /// The centre.
    Vec2 position{0, 0};
    /// The side.
    float scale = 0;

    bool operator==(const NData&) const = default;
};

/// The numbers file: a label for each layer.
struct NumbersData {
    std::vector<NData> data;
    ByNumbersPaletteColors info;

    NumbersData() = default;
    explicit NumbersData(int dataLength) : data(dataLength) {}

    void RemoveElementAt(int id);

    /// Throws for a text that is no JSON object or has a member of the wrong type.
    static NumbersData FromJson(std::string_view text);
    std::string ToJson() const;

    bool operator==(const NumbersData&) const = default;
};

}  // namespace Tessarune::Preparation
