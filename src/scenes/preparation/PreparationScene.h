#pragma once

#include "engine/storage/Files.h"

namespace Tessarune::Scenes {

/// Loads the authors' scene with the next frame, beside the game's start scene. It works on this content folder and
/// its data.xml.
void LoadPreparationScene(const Path& contentFolder);

}  // namespace Tessarune::Scenes
