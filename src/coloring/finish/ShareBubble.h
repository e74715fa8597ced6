#pragma once

#include <vector>

#include "engine/scene/UiRect.h"

namespace Tessarune::Coloring {

/// The share targets, which pop up from the share button. Its object is active only while they show.
class ShareBubble : public Component {
public:
    /// The bubble's parent; it is moved onto the share button.
    Handle<UiRect> pivot;
    Handle<UiRect> bubble;
    Handle<UiRect> shareButton;
    /// They pop up in this order.
    std::vector<Handle<UiRect>> buttons;

    void Show();
    /// With `force` it goes at once.
    void Hide(bool force);
    void OnBackgroundClick() { Hide(false); }

private:
    bool _isShown = false;
};

}  // namespace Tessarune::Coloring
