#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tessarune::Menu {

/// One tab of the strip above the pager. The community tab has colours of its own and an icon.
class CategoryTab : public Component {
public:
    Color32 defaultActiveColor;
    Color32 defaultInactiveColor;
    Color32 communityActiveColor;
    Color32 communityInactiveColor;
    Handle<Graphic> communityIcon;
    Handle<Button> button;
    Handle<Label> title;
    float timeTween = 0.2f;

    /// The category's title in the catalogue.
    std::string xmlTitle;
    /// Also that of its page.
    int index = 0;

    bool isCommunity() const { return _isCommunity; }
    bool isActive() const { return _isActive; }

    void Init() { ShowColor(0); }
    void SetCommunity();
    void SetTabActiveState(bool state);

private:
    void ShowColor(float seconds);

    bool _isCommunity = false;
    bool _isActive = false;
};

}  // namespace Tessarune::Menu
