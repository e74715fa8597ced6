#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Tessarune {
class UiImage;
}

namespace Tessarune::Coloring {

class ColorCircle;
class ColorSlider;

/// The colour wheel: hue by angle and saturation by distance from the centre of its rectangle, with a slider each for
/// saturation and value. It starts red and keeps its colour for as long as the scene lives, shown or not.
class ColorCircleManager : public Component, public PressHandler, public DragHandler {
public:
    Handle<ColorCircle> circle;
    /// Shows the result.
    Handle<UiImage> finalColor;
    Handle<ColorSlider> saturationSlider;
    Handle<ColorSlider> valueSlider;

    Color32 FinalColor() const { return _finalColor; }
    /// Moves the wheel and both sliders to the colour.
    void SetColor(Color color);

    void OnSaturationChange(float saturation);
    void OnValueChange(float value);

    void OnStart() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { _isPickingColor = false; }

private:
    void PickAt(Vec2 screenPoint);
    /// From pixels off the centre to canvas units, no further out than the rim.
    Vec2 ScreenLocalToCanvasLocalClamped(Vec2 offset) const;
    void UpdateColor();
    void UpdateCirclePos();

    bool _isPickingColor = false;
    bool _hasColor = false;
    Color32 _finalColor{255, 0, 0};
    /// Degrees.
    float _angle = 0;
    float _saturation = 1;
    float _value = 1;
};

}  // namespace Tessarune::Coloring
