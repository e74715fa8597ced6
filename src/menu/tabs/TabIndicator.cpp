/*
 * Places the scrollbar's handle by blending the edges of the two tabs on either side of the
 * current value.
 */
#include "menu/tabs/TabIndicator.h"

namespace Tessarune::Menu {
namespace {

/// Its left and right edge, from the left edge of its container.
Vec2 SpanOf(const UiRect& tab) {
    const float left = tab.object().localPosition().x + tab.bounds().x - tab.ParentBounds().x;
    return {left, left + tab.width()};
}

}  // namespace

void TabIndicator::SetTabs(std::vector<Handle<UiRect>> tabs) {
    _tabs = std::move(tabs);
    PlaceHandle();
}

void TabIndicator::PlaceHandle() {
    handle->object().SetActive(!_tabs.empty());
    // Without this return, the size minus one below would wrap round to a huge number.
    if (_tabs.empty()) return;

    // With four tabs, a value of 0.5 gives 1.5: halfway between tabs 1 and 2. At 1 it gives 3,
    // where floor and ceil agree on the last tab.
    const float place = value() * static_cast<float>(_tabs.size() - 1);
    const Vec2 from = SpanOf(*_tabs[static_cast<std::size_t>(std::floor(place))]);
    const Vec2 to = SpanOf(*_tabs[static_cast<std::size_t>(std::ceil(place))]);
    const Vec2 span = glm::mix(from, to, glm::fract(place));
    handle->SetAnchoredX(span.x + inset).SetWidth(span.y - span.x - 2 * inset);
}

}  // namespace Tessarune::Menu
