#pragma once

#include "engine/scene/SceneObject.h"

namespace Tessarune::Scenes {

/// How far a cell's likes and shadow reach below its square.
inline constexpr float kPictureCellOverhang = 130;

/// Makes the object a gallery cell: a rounded card with a preview and every badge.
UiRect& BuildPictureCell(SceneObject& cell);

/// "AdIcon", in the corner of a picture that a rewarded video unlocks.
SceneObject& AddAdBadge(SceneObject& cell);

}  // namespace Tessarune::Scenes
