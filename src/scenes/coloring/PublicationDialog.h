#pragma once

#include "coloring/ColoringFreeModeManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Scenes {

/// Adds "PublicationDialog" and "NoPostsDialog" to the canvas, and makes `opener` open the first. `finishMainImage` is
/// the finish screen's big picture, whose texture the dialog shows as the player's art.
void BuildPublicationDialog(SceneObject& dialogCanvas, Button& opener, UiImage& finishMainImage,
                            Coloring::ColoringFreeModeManager& freeMode);

}  // namespace Tessarune::Scenes
