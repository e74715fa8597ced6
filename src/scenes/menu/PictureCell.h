#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace Tessarune::Scenes {

/// How far a cell's likes and shadow reach below its square.
inline constexpr float kPictureCellOverhang = 130;

/// Makes the object a gallery cell: a rounded card with a preview and every badge.
UiRect& BuildPictureCell(SceneObject& cell);

/// "AdIcon", in the corner of a picture that a rewarded video unlocks.
SceneObject& AddAdBadge(SceneObject& cell);

/// Says that a picture's thumbnail did not load. It stands under the warning picture, clear of the ad
/// badge even in a tablet's three columns.
Label& AddNotLoadedCaption(SceneObject& parent, std::string name);

}  // namespace Tessarune::Scenes
