#pragma once

#include "coloring/finish/FinishScreenManager.h"

namespace Tessarune::Scenes {

/// Adds the pull-up sheet "NextPictures" to the finish screen's bottom panel, `drop` units below its top edge, and
/// sets the template of its tiles.
void BuildNextPicturesSheet(Coloring::FinishScreenManager& finish, float drop, Action goToMenu);

}  // namespace Tessarune::Scenes
