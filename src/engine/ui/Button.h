#pragma once

#include "engine/base/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

namespace Tessarune {

/// Makes its rectangle tappable. While pressed, the object and its children are drawn smaller and darker; this is
/// only in the drawing, so it never disturbs a tween of their scale or colour.
class Button : public Component, public PressHandler {
public:
    Event<> onClick;

    float pressedScale = 0.95f;
    float pressedBrightness = 0.92f;
    /// The opacity while it is not interactable.
    float disabledAlpha = 0.4f;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);

    float DrawnScale() const { return glm::mix(1.0f, pressedScale, _pressAmount); }
    Color DrawnTint() const;

    void OnAttached() override;
    void OnDisabled() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    void OnPointerCancel() override;

private:
    void AnimatePress(float end, float seconds);

    bool _isInteractable = true;
    float _pressAmount = 0;
};

}  // namespace Tessarune
