#pragma once

#include "engine/scene/SceneObject.h"

namespace Tessarune::Scenes {

/// The gallery with its header and tabs, and the panels and dialogs that open over it.
void BuildMenuScene(SceneObject& root);

}  // namespace Tessarune::Scenes
