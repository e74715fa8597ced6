#pragma once

#include "engine/scene/SceneObject.h"

/// The row of cards in the menu's header.
namespace Tessarune::Scenes {

/// With the pages "Welcome", "Orsolin", "Rate" and "Kaviro", and an "Online" for each downloaded one.
void BuildPromoCarousel(SceneObject& slot);

/// Its label is "Time".
void BuildCountdown(SceneObject& slot);

}  // namespace Tessarune::Scenes
