#pragma once

#include "engine/ui/Graphic.h"

namespace Tessarune {

/// A circle of dots that chase each other while something loads. Switch its object off afterwards: as long as it is
/// active, every frame is drawn.
class Spinner : public Graphic {
public:
    void OnUpdate() override { ++Changes::ui; }
    void Paint(Painter& painter, const Rect& bounds) override;
};

}  // namespace Tessarune
