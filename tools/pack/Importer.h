#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/picture/VectorPicture.h"
#include "engine/storage/Files.h"

/// Turns an SVG drawing into a picture. Safe to call from any thread.
namespace Tessarune::Pack {

/// Says in one line why a drawing cannot become a picture.
struct ImportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class ImportMode {
    /// Regions that never overlap, with the line art as gaps between them.
    Regions,
    /// One layer for each fill and stroke, bottom first, in its own colour: for what lies behind a picture.
    AsPainted
};

/// The depth of regions that are too small to tap. They come after all others.
inline constexpr float kUncolorableDepth = 4000;

struct ImportedPicture {
    VectorPicture picture;
    /// One line for each kind of thing in the drawing that a picture cannot hold.
    std::vector<std::string> warnings;
};

/// Throws ImportError.
ImportedPicture ImportSvg(std::string_view svg, std::string name, ImportMode mode = ImportMode::Regions);

/// Names the picture after the file, and imports a "_back.svg" as painted. The warnings and the ImportError or
/// FileError that it throws name the file.
ImportedPicture ImportSvgFile(const Path& file);

}  // namespace Tessarune::Pack
