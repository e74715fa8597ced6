#pragma once

namespace Tessarune {
class SceneObject;
}

namespace Tessarune::Coloring {
class ColoringFreeModeManager;
}

namespace Tessarune::Scenes {

/// Adds "Debug" below the top bar, at the screen's left edge: the tab "Debug/Tab" slides out "Debug/DebugPanel" with
/// frame times, draw calls and the picture's progress, and slides it away again. `barInset` is how far the bar stands
/// in from the edge. Returns the object that holds both, which floats over the picture.
SceneObject& AddDebugPanel(SceneObject& topBar, float barInset, Coloring::ColoringFreeModeManager& freeMode);

}  // namespace Tessarune::Scenes
