#pragma once

#include <string_view>

#include "engine/picture/VectorPicture.h"

namespace Tessarune::Pack {

/// How a picture differs from its drawing as librsvg paints it into pixels, with none of the importer's code.
struct Comparison {
    int coveredPixels = 0;
    /// In two regions at once.
    int overlappingPixels = 0;
    /// In a region of another colour than the drawing has there.
    int wrongPixels = 0;
    /// Well inside an area of colour, yet in no region. A coloured stroke counts too, so draw lines in black.
    int missingPixels = 0;
    /// Anticlockwise, or with no area.
    int badTriangles = 0;
};

Comparison Compare(const VectorPicture& picture, std::string_view svg);

}  // namespace Tessarune::Pack
