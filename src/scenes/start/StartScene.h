#pragma once

#include "engine/scene/SceneObject.h"

namespace Tessarune::Scenes {

/// The first scene. All it holds is the root object, with the services and the shared UI, and that outlives it.
void BuildStartScene(SceneObject& root);
/// The same for the authors' tool: a root object with the sounds and the shared UI, and none of the game's services.
void BuildAuthorsStartScene(SceneObject& root);

}  // namespace Tessarune::Scenes
