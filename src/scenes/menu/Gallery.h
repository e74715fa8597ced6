#pragma once

#include "engine/ui/Canvas.h"
#include "menu/gallery/CategoriesGridAdapter.h"

namespace Tessarune::Scenes {

/// "Gallery": the pager, from `top` units below the safe area's edge down to the banner. A page in view is named after
/// its category's title, and a cell after its picture.
Menu::CategoriesGridAdapter& BuildGallery(Canvas& canvas, float top);

}  // namespace Tessarune::Scenes
