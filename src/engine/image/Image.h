#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace Tessarune {

/// Pixels in memory, top row first, alpha not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    Image(int columns, int rows, Color32 fill = kClear)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    bool IsEmpty() const { return pixels.empty(); }

    /// Rows count from the top.
    Color32& At(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    Color32 At(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }

    /// As on the screen, y counts from the bottom. A place outside the image gives the nearest pixel.
    Color32 GetPixel(int x, int y) const {
        return At(std::clamp(x, 0, width - 1), height - 1 - std::clamp(y, 0, height - 1));
    }

    bool operator==(const Image&) const = default;
};

}  // namespace Tessarune
