#pragma once

#include "coloring/model/GradientColor.h"
#include "engine/scene/Component.h"

namespace Tessarune::Coloring {

class ColorCircleManager;
class ColorSelector;

/// Puts the colour wheel's colour into My colors. Lives as long as the scene.
class ColorSelectorManager : public Component {
public:
    Handle<ColorCircleManager> circleManager;
    Handle<ColorSelector> colorSelector;

    /// The callback hears when the player later taps the added colour.
    void Init(FillCallback onSelectedColorClick) { _onSelectedColorClick = std::move(onSelectedColorClick); }

    void OnAddColorButtonClick();

private:
    FillCallback _onSelectedColorClick;
};

}  // namespace Tessarune::Coloring
