#pragma once

namespace Tessarune {
class SceneObject;
}

namespace Tessarune::Scenes {

/// One picture with everything that colours it.
void BuildColoringScene(SceneObject& root);

}  // namespace Tessarune::Scenes
