#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tessarune {

/// The heading of one of the profile's pages. Its scene gives it the colours that go with its first state.
class ProfileTab : public Component {
public:
    Handle<Button> button;
    Handle<Label> title;
    /// Optional.
    Handle<Graphic> communityIcon;
    Color activeColor = kWhite;
    Color inactiveColor = kWhite;
    bool isActive = false;
    float tweenTime = 0.25f;

    void UpdateStateTab(bool state);

private:
    void Recolor(Graphic& graphic) const;
};

}  // namespace Tessarune
