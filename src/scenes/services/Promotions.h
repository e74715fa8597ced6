#pragma once

#include "core/config/AppDataConfig.h"
#include "engine/scene/SceneObject.h"

namespace Tessarune::Scenes {

/// The ads for our two sibling apps: "AdBanner", and "AdCard" with the buttons "Close", "Visit" and "Collect".
void BuildPromotions(SceneObject& parent, const AppDataConfig& appData);

}  // namespace Tessarune::Scenes
