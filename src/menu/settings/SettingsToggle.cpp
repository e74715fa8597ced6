/*
 * Draws a switch's state by moving the track's colour and the knob's position together, over a
 * given time.
 */
#include "menu/settings/SettingsToggle.h"

#include "engine/tween/Motion.h"

namespace Tessarune::Menu {
namespace {

constexpr Color32 kInactiveColor{217, 216, 216};
constexpr Color32 kActiveColor{255, 166, 178};
constexpr float kSlideSeconds = 0.25f;

}  // namespace

void SettingsToggle::SetState(bool state) {
    Show(state, kSlideSeconds);
}

void SettingsToggle::Show(bool state, float seconds) {
    // Stops a slide still under way; after two quick taps, one tween would otherwise pull the knob
    // to 111 and another to 11.
    KillTweens(*back);
    KillTweens(*circle);
    TweenColor(*back, state ? kActiveColor : kInactiveColor, seconds);
    TweenAnchoredX(*circle, state ? kActiveCirclePosition : kInactiveCirclePosition, seconds);
}

}  // namespace Tessarune::Menu
