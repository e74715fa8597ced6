#pragma once

#include "engine/scene/SceneObject.h"

namespace Tessarune::Coloring {
class ColoringFreeModeManager;
}

namespace Tessarune::Scenes {

/// How far the sheet reaches above the panel's rectangle, so that its round corners lie over the picture.
inline constexpr float kPaletteOverhang = 64;

/// Adds the bottom panel (type tabs, page strips, carousels, tool buttons), the pipette's loupe and the colour wheel,
/// and wires them to the mode's UI, pipette and selector managers. Returns the panel, whose content hangs from its
/// top edge.
UiRect& BuildPalettePanel(SceneObject& freeModeUi, Coloring::ColoringFreeModeManager& freeMode);

}  // namespace Tessarune::Scenes
