#pragma once

#include <vector>

#include "engine/image/Image.h"
#include "engine/storage/Files.h"

namespace Tessarune {

/// A video file as a player would see it.
struct DecodedVideo {
    std::string codec;
    std::string pixelFormat;
    int streamCount = 0;
    double seconds = 0;
    std::vector<Image> frames;

    /// Throws for a file that does not play to its end.
    static DecodedVideo FromFile(const Path& file);
};

}  // namespace Tessarune
