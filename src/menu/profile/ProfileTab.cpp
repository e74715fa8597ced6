/*
 * Fades a tab's title and optional icon to the colour of its new state.
 */
#include "menu/profile/ProfileTab.h"

namespace Tessarune {

void ProfileTab::UpdateStateTab(bool state) {
    // Scrolling reports the same state many times; returning here keeps a running fade from
    // starting over.
    if (std::exchange(isActive, state) == state) return;
    Recolor(*title);
    if (communityIcon) Recolor(*communityIcon);
}

void ProfileTab::Recolor(Graphic& graphic) const {
    KillTweens(graphic);
    TweenColor(graphic, isActive ? activeColor : inactiveColor, tweenTime);
}

}  // namespace Tessarune
