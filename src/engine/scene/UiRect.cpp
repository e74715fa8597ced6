/*
 * Describes a rectangle by anchors, pivot, anchored position and size delta, and works out its
 * geometry from the parent's bounds when asked. The layout helpers are combinations of the basic
 * setters, which pass each value through Changes::Assign with the UI counter.
 */
#include "engine/scene/UiRect.h"

#include "engine/base/Changes.h"
#include "engine/scene/SceneObject.h"

namespace Tessarune {

void UiRect::OnAttached() {
    object()._rect = this;
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
    Changes::Assign(Changes::ui, _anchorMin, min);
    Changes::Assign(Changes::ui, _anchorMax, max);
    return *this;
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
    Changes::Assign(Changes::ui, _pivot, pivot);
    return *this;
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
    Changes::Assign(Changes::ui, _anchoredPosition, position);
    return *this;
}

UiRect& UiRect::SetSizeDelta(Vec2 delta) {
    Changes::Assign(Changes::ui, _sizeDelta, delta);
    return *this;
}

UiRect& UiRect::SetOffsets(Vec2 min, Vec2 max) {
    return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * _pivot);
}

UiRect& UiRect::SetSizeAlong(int axis, float size) {
    Vec2 delta = _sizeDelta;
    // Solves the size formula in BoundsIn for the delta. With a parent 400 wide and anchors at
    // 0.25 and 0.75, a width of 250 needs a delta of 50.
    delta[axis] = size - ParentBounds().size()[axis] * (_anchorMax - _anchorMin)[axis];
    return SetSizeDelta(delta);
}

UiRect& UiRect::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    return SetAnchors(anchor, anchor).SetPivot(anchor).SetAnchoredPosition(offset).SetSizeDelta(size);
}

UiRect& UiRect::Fill(Insets insets) {
    return SetAnchors({0, 0}, {1, 1}).SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

UiRect& UiRect::AlongTop(float height, Insets insets) {
    SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).SetPivot(Anchor::kTop);
    // With y up, height 50 and a top inset of 8 give offsets from -58 to -8.
    return SetOffsets({insets.left, -insets.top - height}, {-insets.right, -insets.top});
}

UiRect& UiRect::AlongBottom(float height, Insets insets) {
    SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight).SetPivot(Anchor::kBottom);
    return SetOffsets({insets.left, insets.bottom}, {-insets.right, insets.bottom + height});
}

Rect UiRect::ScreenBounds() const {
    return object().LocalToWorld().Apply(bounds());
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    return object().LocalToWorld().Inverse().Apply(screenPoint);
}

Rect UiRect::ParentBounds() const {
    const SceneObject* parent = object().parent();
    return parent && parent->FindRect() ? parent->FindRect()->bounds() : Rect{};
}

Rect UiRect::BoundsIn(const Rect& parent) const {
    const Vec2 size = parent.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // The origin is the pivot: a width of 160 with pivot 0.5 starts at x = -80.
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Vec2 UiRect::AnchorPointIn(const Rect& parent) const {
    return parent.min() + parent.size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

}  // namespace Tessarune
