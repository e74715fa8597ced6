#pragma once

namespace Tessarune {

/// The store that a build is made for. It selects the store links and the ads.
enum class BuildMarket { GooglePlay = 0, AppGallery = 1 };

/// The setting "buildMarket".
BuildMarket ConfiguredBuildMarket();

}  // namespace Tessarune
