#pragma once

#include "core/ui/CommonUiManager.h"

namespace Tessarune::Scenes {

/// Adds the dialogs that more than one scene opens, and hands them to the hub.
void BuildSharedDialogs(SceneObject& canvas, CommonUiManager& ui);

}  // namespace Tessarune::Scenes
