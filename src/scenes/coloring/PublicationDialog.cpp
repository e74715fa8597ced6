#include "scenes/coloring/PublicationDialog.h"

namespace Tessarune::Scenes {

void BuildPublicationDialog(SceneObject&, Button&, UiImage&, Coloring::ColoringFreeModeManager&) {}

}  // namespace Tessarune::Scenes
