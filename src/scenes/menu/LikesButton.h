#pragma once

#include "menu/profile/ProfileManager.h"

namespace Tessarune::Scenes {

/// "LikesButton", at the right end of the slot and as high. It grows leftward with its number.
void BuildLikesButton(SceneObject& slot, Menu::ProfileManager& profile);

}  // namespace Tessarune::Scenes
