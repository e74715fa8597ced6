#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/PointerHandlers.h"

namespace Tessarune {

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

/// One line of editable text. A tap starts the editing; Enter, Back or a press elsewhere ends it.
class TextField : public Component, public PressHandler {
public:
    Handle<Label> label;
    /// Shown while the text is empty and not being edited.
    Handle<SceneObject> placeholder;
    /// A child of the label's object that blinks at the end of the text.
    Handle<UiRect> caret;
    /// Characters.
    int maxLength = 24;

    Event<std::string> onSelect;
    Event<std::string> onEndEdit;
    Event<std::string> onDeselect;
    Event<KeyboardStatus> onKeyboardStatusChanged;

    const std::string& text() const { return _text; }
    void SetText(std::string text);

    bool IsEditing() const { return _isEditing; }
    void Activate();
    void Deactivate() { EndEditing(KeyboardStatus::LostFocus); }

    /// Called by the UI before any update, so that the keys it takes reach nobody else.
    void HandleKeys();

    void OnAttached() override { rect().catchesInput = true; }
    void OnCreated() override { Refresh(); }
    void OnUpdate() override;
    void OnDisabled() override { Deactivate(); }
    void OnPointerClick(const Pointer&) override { Activate(); }

private:
    void EndEditing(KeyboardStatus status);
    void Refresh();

    std::string _text;
    bool _isEditing = false;
};

}  // namespace Tessarune
