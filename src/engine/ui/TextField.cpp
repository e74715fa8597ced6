/*
 * Keeps a line of text and shows it through a label, a placeholder and a caret. Activate makes
 * this the focused field, HandleKeys then edits the text, and EndEditing gives the focus back.
 * Refresh also runs on every update while editing, which makes the caret blink.
 */
#include "engine/ui/TextField.h"

#include "engine/base/Clock.h"
#include "engine/ui/UiSystem.h"

namespace Tessarune {
namespace {

// In UTF-8, the bytes after a character's first have the form 10xxxxxx.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::SetText(std::string text) {
    // Without the cast, the bytes of non-ASCII characters would be negative where char is signed,
    // and would be erased as control characters.
    std::erase_if(text, [](char byte) { return static_cast<unsigned char>(byte) < ' '; });
    while (std::count_if(text.begin(), text.end(), StartsCharacter) > maxLength) DropLastCharacter(text);
    _text = std::move(text);
    Refresh();
}

void TextField::Activate() {
    if (_isEditing || !IsActiveAndEnabled()) return;
    Handle<TextField>& focused = GetUiSystem().focusedField;
    // Must come before the new focus is set, since EndEditing clears both the focus and wantsText.
    if (focused) focused->Deactivate();
    focused = this;
    _isEditing = true;
    GetInput().wantsText = true;
    Refresh();
    onSelect(_text);
    onKeyboardStatusChanged(KeyboardStatus::Visible);
}

void TextField::EndEditing(KeyboardStatus status) {
    // Clearing the flag first makes a second call do nothing, such as Back in the same frame as
    // Enter, or a handler that disables the field.
    if (!std::exchange(_isEditing, false)) return;
    GetUiSystem().focusedField = nullptr;
    GetInput().wantsText = false;
    Refresh();
    onKeyboardStatusChanged(status);
    onEndEdit(_text);
    onDeselect(_text);
}

void TextField::HandleKeys() {
    Input& input = GetInput();
    std::string text = _text + input.typedText();
    if (input.TakeKey(Key::Backspace)) DropLastCharacter(text);
    if (text != _text) SetText(std::move(text));
    if (input.TakeKey(Key::Enter)) EndEditing(KeyboardStatus::Done);
    if (input.TakeKey(Key::Back)) EndEditing(KeyboardStatus::Canceled);
}

void TextField::OnUpdate() {
    if (_isEditing) Refresh();
}

void TextField::Refresh() {
    if (label) label->SetText(_text);
    if (placeholder) placeholder->SetActive(_text.empty() && !_isEditing);
    if (!caret || !label) return;
    constexpr double kShownShareOfSecond = 0.6;
    caret->object().SetActive(_isEditing && glm::fract(GameTime()) < kShownShareOfSecond);
    const Rect text = label->TextBounds();
    caret->object().SetLocalXY({text.max().x + caret->width(), text.center().y});
}

}  // namespace Tessarune
