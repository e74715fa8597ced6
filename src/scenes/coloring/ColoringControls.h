#pragma once

namespace Tessarune {
class SceneObject;
}

namespace Tessarune::Coloring {
class GeneralColoringManager;
}

namespace Tessarune::Scenes {

/// Adds the canvas "Coloring", with the top bar, the zoom-out button and the palette panel, and the canvas
/// "ColoringDialogs". The manager must have its free mode; it gets its UI manager here.
void BuildColoringControls(SceneObject& root, Coloring::GeneralColoringManager& manager);

}  // namespace Tessarune::Scenes
