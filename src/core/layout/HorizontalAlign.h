#pragma once

#include "engine/ui/Layout.h"

namespace Tessarune::Common {

/// Lets its object take the width of its content for one frame, then fixes that width and hands it to the parent's
/// layout. The object needs a LayoutElement and a SizeFitter.
class HorizontalAlign : public Component {
public:
    Handle<LayoutGroup> parent;

    void OnStart() override { StartRoutine(FixWidthNextFrame()); }

private:
    Routine FixWidthNextFrame();
};

}  // namespace Tessarune::Common
