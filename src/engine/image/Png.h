#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/image/Image.h"

/// Safe to call from any thread.
namespace Tessarune::Png {

inline constexpr int kLargestSide = 4096;

/// The most that a PNG of at most `side` pixels a side weighs when it is written sensibly: rows of 8-bit RGBA, each
/// with its filter byte, stored without compression, and room for the chunks around them. A reply that is to be such
/// a picture and grows past this is no picture.
constexpr std::size_t LargestFileSize(int side) {
    const auto pixels = static_cast<std::size_t>(side);
    const std::size_t rows = pixels * (1 + 4 * pixels);
    constexpr std::size_t kStoredBlock = 65535;
    constexpr std::size_t kBlockHead = 5;
    constexpr std::size_t kRoomForChunks = 64 << 10;
    return rows + (rows / kStoredBlock + 1) * kBlockHead + kRoomForChunks;
}

struct Size {
    int width = 0;
    int height = 0;
};

/// Reads the header alone, so that a caller can refuse a huge picture before it costs any memory. Nothing for bytes
/// that do not begin as a PNG.
std::optional<Size> ReadSize(std::string_view bytes);

/// Nothing for bytes that are no PNG, are cut off or damaged, or describe an image with a side over `largestSide`.
/// The header is checked before the pixels are allocated.
std::optional<Image> Decode(std::string_view bytes, int largestSide = kLargestSide);

/// Whether Decode would give an image, found a row at a time: for a server that takes pictures and passes them on, so
/// that checking one costs a row of memory and not the whole picture.
bool IsWhole(std::string_view bytes, int largestSide = kLargestSide);

enum class Channels { Rgb, Rgba };

/// Tuned for speed on flat-coloured pictures, since saves happen while the player waits.
std::string Encode(const Image& image, Channels channels = Channels::Rgb);

}  // namespace Tessarune::Png
