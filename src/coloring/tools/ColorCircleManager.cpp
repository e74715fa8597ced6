#include "coloring/tools/ColorCircleManager.h"

#include "coloring/tools/ColorCircle.h"
#include "coloring/tools/ColorSlider.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kFullTurn = 360;
constexpr Color kStartColor{1, 0, 0};

}  // namespace

void ColorCircleManager::OnStart() {
    // The wheel starts when it is first shown, and the pipette may have set it before that.
    if (!_hasColor) SetColor(kStartColor);
}

void ColorCircleManager::SetColor(Color color) {
    const Vec3 hsv = color.ToHsv();
    _hasColor = true;
    _angle = hsv.x * kFullTurn;
    _saturation = hsv.y;
    _value = hsv.z;
    UpdateColor();
    UpdateCirclePos();
    // Their handlers would set the wheel's saturation and value again, and turn the colour just set into another.
    saturationSlider->slider->SetValueWithoutNotify(_saturation);
    valueSlider->slider->SetValueWithoutNotify(_value);
}

void ColorCircleManager::OnSaturationChange(float saturation) {
    _saturation = saturation;
    UpdateCirclePos();
    UpdateColor();
}

void ColorCircleManager::OnValueChange(float value) {
    _value = value;
    UpdateColor();
}

void ColorCircleManager::OnPointerDown(const Pointer& pointer) {
    PickAt(pointer.position);
    _isPickingColor = true;
}

void ColorCircleManager::OnDrag(const Pointer& pointer) {
    if (_isPickingColor) PickAt(pointer.position);
}

void ColorCircleManager::PickAt(Vec2 screenPoint) {
    // Measured at every touch: the dialog is laid out and scaled after the wheel is created.
    const Vec2 offset = screenPoint - rect().ScreenBounds().center();
    _angle = std::atan2(offset.y, offset.x) / kRadiansPerDegree;
    if (_angle < 0) _angle += kFullTurn;
    _saturation = std::min(glm::length(ScreenLocalToCanvasLocalClamped(offset)) / (rect().width() / 2), 1.0f);

    saturationSlider->slider->SetValueWithoutNotify(_saturation);
    UpdateCirclePos();
    UpdateColor();
}

Vec2 ColorCircleManager::ScreenLocalToCanvasLocalClamped(Vec2 offset) const {
    return offset * (rect().width() / 2) / std::max(rect().ScreenBounds().width / 2, glm::length(offset));
}

void ColorCircleManager::UpdateColor() {
    const auto shade = [this](float saturation, float value) {
        return Color::FromHsv(_angle / kFullTurn, saturation, value).ToColor32();
    };
    _finalColor = shade(_saturation, _value);
    finalColor->SetColor(_finalColor);
    circle->colorImage->SetColor(shade(_saturation, 1));
    saturationSlider->SetColor(shade(1, 1));
    valueSlider->SetColor(shade(1, 1));
}

void ColorCircleManager::UpdateCirclePos() {
    const float radians = _angle * kRadiansPerDegree;
    circle->rect().SetAnchoredPosition(Vec2(std::cos(radians), std::sin(radians)) * _saturation * rect().width() /
                                       2.0f);
}

}  // namespace Tessarune::Coloring
