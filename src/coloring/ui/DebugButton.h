#pragma once

#include "engine/tween/Motion.h"

namespace Tessarune::Coloring {

/// A tab that slides sideways by the width of its debug panel, and back.
class DebugButton : public Component {
public:
    Handle<UiRect> debugPanel;

    void OnClick() {
        constexpr float kSlideSeconds = 0.5f;
        KillTweens(rect());
        TweenAnchoredX(rect(), _expanded ? 0 : debugPanel->width(), kSlideSeconds).OnComplete(Bind([this] {
            _expanded = !_expanded;
        }));
    }

private:
    bool _expanded = false;
};

}  // namespace Tessarune::Coloring
