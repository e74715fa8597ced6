/*
 * Fills the four scene names from the settings; at() throws on a missing key, so preparationScene
 * must be set even where that scene does not exist.
 */
#include "core/config/ScenesConfig.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"

namespace Tessarune {

ScenesConfig ScenesConfig::FromSettings() {
    const Json& scenes = GetSettings().at("scenes");
    return {.startScene = scenes.at("startScene"),
            .menuScene = scenes.at("menuScene"),
            .coloringScene = scenes.at("coloringScene"),
            .preparationScene = scenes.at("preparationScene")};
}

}  // namespace Tessarune
