#pragma once

#include "coloring/tools/ColorCircleManager.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Coloring {

/// The knob of the colour wheel. It reaches over the wheel's rim, so it passes its pointers on to the wheel.
class ColorCircle : public Component, public PressHandler, public DragHandler {
public:
    Handle<ColorCircleManager> manager;
    Handle<UiImage> colorImage;

    void OnPointerDown(const Pointer& pointer) override { manager->OnPointerDown(pointer); }
    void OnDrag(const Pointer& pointer) override { manager->OnDrag(pointer); }
    void OnPointerUp(const Pointer& pointer) override { manager->OnPointerUp(pointer); }
};

}  // namespace Tessarune::Coloring
