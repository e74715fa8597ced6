/*
 * Maps the setting to a store; a value other than "AppGallery", even a misspelt one, means
 * GooglePlay.
 */
#include "core/config/BuildMarket.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"

namespace Tessarune {

BuildMarket ConfiguredBuildMarket() {
    return GetSettings().at("buildMarket") == "AppGallery" ? BuildMarket::AppGallery : BuildMarket::GooglePlay;
}

}  // namespace Tessarune
