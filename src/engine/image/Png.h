#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/image/Image.h"

/// Safe to call from any thread.
namespace Tessarune::Png {

inline constexpr int kLargestSide = 4096;

/// Nothing for bytes that are no PNG, are cut off or damaged, or describe an image over the largest side.
std::optional<Image> Decode(std::string_view bytes);

enum class Channels { Rgb, Rgba };

/// Tuned for speed on flat-coloured pictures, since saves happen while the player waits.
std::string Encode(const Image& image, Channels channels = Channels::Rgb);

}  // namespace Tessarune::Png
