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

/// Adds "NotSavedDialog" to "ColoringDialogs", with "Stay" and "Leave", and gives it to every BackButton under the
/// root. Call it once all of them are there.
void BuildNotSavedDialog(SceneObject& root);

}  // namespace Tessarune::Scenes
