#pragma once

#include "engine/scene/SceneObject.h"
#include "scenes/coloring/PreviewSheet.h"

namespace Tessarune::Dialogs {
class DialogManager;
}

namespace Tessarune::Coloring {
class ColorSelectorManager;
class FreeModePalette;
class PipetteSelector;
}  // namespace Tessarune::Coloring

/// The parts that BuildPalettePanel puts together. The first three fill `area` and wire themselves to the palette.
namespace Tessarune::Scenes {

/// On a wide tablet the controls keep to the middle, so that swatches stay close together.
inline constexpr float kWidestPalette = 1680;

void BuildPaletteTabs(SceneObject& area, Coloring::FreeModePalette& palette);
void BuildPaletteStrips(SceneObject& area, Coloring::FreeModePalette& palette, const PreviewSheetPtr& previews);
void BuildPaletteCarousels(SceneObject& area, Coloring::FreeModePalette& palette, const PreviewSheetPtr& previews);

/// Inactive until the pipette is switched on.
Coloring::PipetteSelector& BuildPipetteLoupe(SceneObject& parent);
Dialogs::DialogManager& BuildColorWheelDialog(SceneObject& canvas, Coloring::ColorSelectorManager& selector);

}  // namespace Tessarune::Scenes
