#pragma once

#include "menu/CommunityDialog.h"

namespace Tessarune::Scenes {

/// "CommunityDialog", with "Like", "Color" and "Close".
Dialogs::CommunityDialog& BuildCommunityPopup(SceneObject& canvas);

}  // namespace Tessarune::Scenes
