#pragma once

#include "engine/ui/Button.h"

namespace Tessarune {

/// A button that is on or off, and flips when tapped.
class Toggle : public Button {
public:
    Event<bool> onValueChanged;
    /// Active exactly while the toggle is on.
    Handle<SceneObject> checkmark;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on) {
        const bool changed = std::exchange(_isOn, on) != on;
        if (checkmark) checkmark->SetActive(on);
        if (changed) onValueChanged(on);
    }

    void OnCreated() override { SetOn(_isOn); }
    void OnPointerClick(const Pointer& pointer) override {
        if (IsInteractable()) SetOn(!_isOn);
        Button::OnPointerClick(pointer);
    }

private:
    bool _isOn = false;
};

}  // namespace Tessarune
