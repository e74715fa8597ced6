#pragma once

#include "menu/tabs/TabsManager.h"

namespace Tessarune::Scenes {

/// Fills its parent. Each tab is named after its category's title.
Menu::TabsManager& BuildTabStrip(SceneObject& parent, Menu::CategoriesGridAdapter& pager);

}  // namespace Tessarune::Scenes
