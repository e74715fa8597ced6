/*
 * Turns a pointer's place on the track into a clamped value, and the value into handle anchors; a
 * scrollbar overrides both mappings.
 */
#include "engine/ui/Slider.h"

namespace Tessarune {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp01(value);
    PlaceHandle();
}

void Slider::OnDrag(const Pointer& pointer) {
    const UiRect& track = handle ? handle->object().parent()->rect() : rect();
    const Rect bounds = track.bounds();
    if (bounds.width > 0) SetValue(ValueAt((track.ScreenToLocal(pointer.position).x - bounds.x) / bounds.width));
}

void Slider::PlaceHandle() {
    if (handle) handle->SetAnchors({_value, handle->anchorMin().y}, {_value, handle->anchorMax().y});
}

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    const float start = value() * (1 - _size);
    if (handle) handle->SetAnchors({start, handle->anchorMin().y}, {start + _size, handle->anchorMax().y});
}

float Scrollbar::ValueAt(float place) const {
    // Undoes PlaceHandle with the handle centred on the pointer: at size 0.2, place 0.7 gives (0.7
    // - 0.1) / 0.8 = 0.75, so the handle spans 0.6 to 0.8. At size 1 the division would be by
    // zero.
    return _size < 1 ? (place - _size / 2) / (1 - _size) : value();
}

}  // namespace Tessarune
