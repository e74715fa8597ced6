#pragma once

#include "menu/profile/ProfileManager.h"

namespace Tessarune::Scenes {

/// "Profile": a hidden panel that covers the whole menu.
Menu::ProfileManager& BuildProfilePanel(Canvas& canvas);

}  // namespace Tessarune::Scenes
