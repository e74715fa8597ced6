#pragma once

#include "preparation/PreprocessingManager.h"

/// Everything that shows one picture to an author: the view, the palette strip beneath it and the cards to its right.
namespace Tessarune::Scenes {

// Canvas units
inline constexpr float kStripHeight = 340;
inline constexpr float kCardsWidth = 900;

Preparation::PreprocessingManager& BuildDesk(SceneObject& desk);

/// As wide as the canvas, which has a DeviceCanvasScaler.
Preparation::ByNumbersUiManager& BuildNumbersStrip(SceneObject& canvas);

/// Gives the manager its two palette panels, and its preview manager the hold buttons.
void BuildToolCards(SceneObject& canvas, Preparation::PreprocessingManager& manager);

}  // namespace Tessarune::Scenes
