/*
 * Pointer events move one press amount between 0 and 1 by tween, and the drawing is mixed from it.
 * A press heads for 1; release, cancel and disabling head for 0. Clicks go out only while the
 * button is interactable, active and enabled.
 */
#include "engine/ui/Button.h"

#include "engine/base/Changes.h"
#include "engine/tween/Tween.h"

namespace Tessarune {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.15f;

}  // namespace

void Button::SetInteractable(bool interactable) {
    Changes::Assign(Changes::ui, _isInteractable, interactable);
}

Color Button::DrawnTint() const {
    const float brightness = glm::mix(1.0f, pressedBrightness, _pressAmount);
    return {brightness, brightness, brightness, _isInteractable ? 1 : disabledAlpha};
}

void Button::OnAttached() {
    rect().roles.button = this;
    rect().catchesInput = true;
}

void Button::OnDisabled() {
    if (_pressAmount > 0) AnimatePress(0, 0);
}

void Button::OnPointerDown(const Pointer&) {
    if (_isInteractable) AnimatePress(1, kPressSeconds);
}

void Button::OnPointerUp(const Pointer&) {
    // This runs even when not interactable, so a button switched off while held still comes back
    // up.
    AnimatePress(0, kReleaseSeconds);
}

void Button::OnPointerCancel() {
    AnimatePress(0, kReleaseSeconds);
}

void Button::OnPointerClick(const Pointer&) {
    if (_isInteractable && IsActiveAndEnabled()) onClick();
}

void Button::AnimatePress(float end, float seconds) {
    // A tween still running would go on writing the same amount.
    KillTweens(*this);
    Tween::To(
        *this, [this] { return _pressAmount; },
        [this](float amount) { Changes::Assign(Changes::ui, _pressAmount, amount); }, end, seconds);
}

}  // namespace Tessarune
