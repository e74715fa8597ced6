#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/picture/VectorPicture.h"

/// The ".asset" file: a magic word, a version, the picture in variable-length integers, and a checksum.
/// Safe to call from any thread.
namespace Tessarune {

/// Vertices are stored on a grid this fine, a small fraction of a pixel at full zoom.
inline constexpr int kPictureGridStepsPerUnit = 16384;

/// Rounds vertices to the grid. Bounds are not stored: they follow from the vertices.
std::string EncodePicture(const VectorPicture& picture);

/// Nothing for bytes that are no picture, are of another version, or are cut off or damaged. In a picture that is
/// returned the canvas has an area, every layer has a shape and every index names a vertex.
std::optional<VectorPicture> DecodePicture(std::string_view bytes);

/// The box around the vertices; empty when there are none.
Rect BoundsOf(const std::vector<Vec2>& vertices);

}  // namespace Tessarune
