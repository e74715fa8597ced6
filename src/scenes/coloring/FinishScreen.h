#pragma once

#include "coloring/GeneralColoringManager.h"

namespace Tessarune::Scenes {

/// Adds the hidden canvas "Finish" with its camera and recorder, and gives it to the manager. The scene's controls
/// must have been built: the finish screen's dialogs join theirs.
void BuildFinishScreen(SceneObject& root, Coloring::GeneralColoringManager& manager);

}  // namespace Tessarune::Scenes
