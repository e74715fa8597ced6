#pragma once

#include "coloring/model/GradientColor.h"
#include "engine/scene/Component.h"

namespace Tessarune::Coloring {

class FreeModePalette;

/// Writes the My colors page: the fills used or made lately, newest first. Textures never go there.
/// Lives as long as the scene.
class PipetteTool : public Component {
public:
    Handle<FreeModePalette> freeModePalette;

    /// A fill that is on the page already stays in its place and becomes the page's current one.
    void AddColor(const GradientColor& fill);
    /// Always adds the fill, and makes it current. `onClick` hears of later taps on the first button.
    void AddColorAndSwitchToMyColorsPalette(const GradientColor& fill, FillCallback onClick);
    void UnselectColors();

private:
    void PushFront(GradientColor fill);
};

/// Serves the pipette and the fills.
class Pipette : public PipetteTool {};

/// Serves the colour wheel.
class ColorSelector : public PipetteTool {};

}  // namespace Tessarune::Coloring
