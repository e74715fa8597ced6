/*
 * Passes the pager's position on to the tab strip and its scrollbar, after an optional opening
 * pause during which it is not yet subscribed.
 */
#include "menu/tabs/ScrollRectLinker.h"

#include "core/GameManager.h"
#include "engine/ui/Slider.h"
#include "menu/MenuSessionData.h"
#include "menu/gallery/CategoriesGridAdapter.h"

namespace Tessarune::Menu {

Routine ScrollRectLinker::Link() {
    if (!GameManager::Instance->config.IsTablet() && MenuSessionData::firstLaunch && openingDelay > 0) {
        co_await Seconds(openingDelay);
        MirrorPos(openingPosition);
    }
    categoriesGridAdapter->onScrollPositionChanged.Add(*this, &ScrollRectLinker::MirrorPos);
}

void ScrollRectLinker::MirrorPos(double position) {
    // A position beyond either end is held at the edge: 1.08 becomes 1 and -0.1 becomes 0.
    const float within = Clamp01(static_cast<float>(position));
    _scrollRect->SetHorizontalPosition(within);
    scrollbar->SetValue(within);
}

}  // namespace Tessarune::Menu
