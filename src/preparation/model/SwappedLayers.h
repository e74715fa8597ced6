#pragma once

#include <vector>

namespace Tessarune::Preparation {

/// One move of a palette entry.
struct SwappedLayer {
    int from = 0;
    int to = 0;
};

/// A record of palette moves, oldest first.
struct SwappedLayers {
    std::vector<SwappedLayer> layers;
};

}  // namespace Tessarune::Preparation
