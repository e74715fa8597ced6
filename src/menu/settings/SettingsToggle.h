#pragma once

#include "engine/ui/Graphic.h"

namespace Tessarune::Menu {

/// The look of an on/off switch: a coloured track and a knob that slides. The setting itself is kept elsewhere.
class SettingsToggle : public Component {
public:
    /// The knob's anchored x.
    static constexpr float kActiveCirclePosition = 111;
    static constexpr float kInactiveCirclePosition = 11;

    Handle<Graphic> back;
    Handle<UiRect> circle;

    void SetState(bool state);
    void SetStateImmediate(bool state) { Show(state, 0); }

private:
    void Show(bool state, float seconds);
};

}  // namespace Tessarune::Menu
