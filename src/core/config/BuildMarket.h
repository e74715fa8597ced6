#pragma once

namespace Tessarune {

/// The store that the build is made for.
enum class BuildMarket { GooglePlay = 0, AppGallery = 1 };

}  // namespace Tessarune
