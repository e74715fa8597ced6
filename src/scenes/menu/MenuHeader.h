#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Tessarune::Scenes {

/// The white sheet at the top of the menu, clear of the notch. Its slots are empty rectangles for others to fill.
struct MenuHeader {
    static constexpr float kBarHeight = 210;
    static constexpr float kPromoHeight = 340;
    static constexpr float kTabsHeight = 180;
    static constexpr float kHeight = kBarHeight + kPromoHeight + kTabsHeight;

    Button& settingsButton;
    /// Left of the settings button and as high. Keep its content to the right; it may grow leftward.
    SceneObject& likesSlot;
    /// From the left margin to the countdown.
    SceneObject& promoSlot;
    /// A square at the right margin.
    SceneObject& countdownSlot;
    SceneObject& tabsSlot;
};

MenuHeader BuildMenuHeader(Canvas& canvas);

/// Moves a dialog's card under `parent` into the room that the header leaves below itself and below the notch, in whose
/// middle it then stands. In the middle of the whole screen, a card reaches up into the tab strip on a short tablet.
void StandBelowMenuHeader(SceneObject& parent, SceneObject& card);

}  // namespace Tessarune::Scenes
