#pragma once

#include "menu/profile/PreviewCells.h"
#include "remote/PublishedItem.h"

/// The square cells of the profile's three grids. Each fills an object of its grid.
namespace Tessarune::Scenes {

Menu::SimpleItemCell& BuildStartedCell(SceneObject& cell);
Menu::ProfileAvatarCell& BuildAvatarCell(SceneObject& cell);
Remote::PublishedItem& BuildPublishedCell(SceneObject& cell);

}  // namespace Tessarune::Scenes
