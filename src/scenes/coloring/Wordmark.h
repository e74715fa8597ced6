#pragma once

#include "coloring/picture/PreviewManager.h"
#include "engine/scene/UiRect.h"

/// The game's logo and name, on the things that players pass on.
namespace Tessarune::Scenes {

/// A row on a canvas, for the video.
UiRect& AddWordmark(SceneObject& parent);

/// A small plate in the lower right corner of the share image.
void AddShareWordmark(Coloring::PreviewManager& preview);

}  // namespace Tessarune::Scenes
