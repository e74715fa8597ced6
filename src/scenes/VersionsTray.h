#pragma once

#include "remote/VersionsStrip.h"

namespace Tessarune::Scenes {

/// "Versions": the pale tray of a community dialog, in which the cells scroll. With `hasPrimaryCell` its notices leave
/// room for one cell beside them.
Remote::VersionsStrip& BuildVersionsTray(SceneObject& card, float width, bool hasPrimaryCell);

}  // namespace Tessarune::Scenes
