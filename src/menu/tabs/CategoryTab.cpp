/*
 * Colours a tab's title, and the community tab's icon, from two flags; SetCommunity has to come
 * before Init, which paints with the palette chosen by then.
 */
#include "menu/tabs/CategoryTab.h"

namespace Tessarune::Menu {

void CategoryTab::SetCommunity() {
    _isCommunity = true;
    communityIcon->object().SetActive(true);
}

void CategoryTab::SetTabActiveState(bool state) {
    // The tabs manager calls this on every fixed step, so an unchanged state must not restart the
    // tween.
    if (std::exchange(_isActive, state) != state) ShowColor(timeTween);
}

void CategoryTab::ShowColor(float seconds) {
    const Color32 active = _isCommunity ? communityActiveColor : defaultActiveColor;
    const Color32 inactive = _isCommunity ? communityInactiveColor : defaultInactiveColor;
    const auto tint = [&](Graphic& graphic) {
        KillTweens(graphic);
        TweenColor(graphic, _isActive ? active : inactive, seconds);
    };
    tint(*title);
    if (_isCommunity) tint(*communityIcon);
}

}  // namespace Tessarune::Menu
