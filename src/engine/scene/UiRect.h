#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Tessarune {

class Button;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class SizeFitter;

/// Points of a rectangle, for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace Anchor

/// Distances inward from the four edges.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float horizontal, float vertical = 0) {
        return {horizontal, horizontal, vertical, vertical};
    }

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return Rect::FromCorners(rect.min() + Vec2(left, bottom), rect.max() - Vec2(right, top));
    }
    bool operator==(const Insets&) const = default;
};

/// The place of a UI object in its parent's rectangle. The two anchors span a box in the parent (0 to 1); the size is
/// that box's plus the size delta; the anchored position leads from the anchors to the pivot, which is the object's
/// origin. Children of an object with a rectangle get one too; a new one fills its parent.
class UiRect : public Component {
public:
    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    Vec2 sizeDelta() const { return _sizeDelta; }

    UiRect& SetAnchors(Vec2 min, Vec2 max);
    UiRect& SetPivot(Vec2 pivot);
    UiRect& SetAnchoredPosition(Vec2 position);
    UiRect& SetAnchoredX(float x) { return SetAnchoredPosition({x, _anchoredPosition.y}); }
    UiRect& SetAnchoredY(float y) { return SetAnchoredPosition({_anchoredPosition.x, y}); }
    UiRect& SetSizeDelta(Vec2 delta);

    /// From the lower left anchor to the lower left corner, and the same for the upper right.
    Vec2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 offsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    UiRect& SetOffsets(Vec2 min, Vec2 max);
    UiRect& SetOffsetMin(Vec2 offset) { return SetOffsets(offset, offsetMax()); }
    UiRect& SetOffsetMax(Vec2 offset) { return SetOffsets(offsetMin(), offset); }

    Vec2 size() const { return bounds().size(); }
    float width() const { return size().x; }
    float height() const { return size().y; }

    /// With the current anchors. Axis 0 is x.
    UiRect& SetSizeAlong(int axis, float size);
    UiRect& SetWidth(float width) { return SetSizeAlong(0, width); }
    UiRect& SetHeight(float height) { return SetSizeAlong(1, height); }
    UiRect& SetSize(Vec2 size) { return SetWidth(size.x).SetHeight(size.y); }

    // Shorthands for builders

    /// A fixed size at an offset from one point of the parent; the same point of this rectangle is its pivot.
    UiRect& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    UiRect& Fill(Insets insets = {});
    /// A band across the parent, measured from its top or bottom edge.
    UiRect& AlongTop(float height, Insets insets = {});
    UiRect& AlongBottom(float height, Insets insets = {});

    /// Around the pivot, in local units.
    Rect bounds() const { return BoundsIn(ParentBounds()); }
    /// The box around it in screen pixels.
    Rect ScreenBounds() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    Rect ParentBounds() const;
    Rect BoundsIn(const Rect& parent) const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    Vec2 PivotIn(const Rect& parent) const { return AnchorPointIn(parent) + _anchoredPosition; }

    /// Pointers stop here and go to the nearest handler on this object or above it. Controls switch it on themselves.
    bool catchesInput = false;
    /// Makes the touch target larger than the rectangle on every side.
    float hitMargin = 0;

    void OnAttached() override;

    /// The object's UI components sign in here, which spares layout, drawing and hit tests a search.
    struct Roles {
        Handle<Graphic> graphic;
        Handle<Button> button;
        Handle<CanvasGroup> group;
        Handle<Mask> mask;
        Handle<LayoutGroup> layout;
        Handle<LayoutElement> element;
        Handle<SizeFitter> fitter;
    } roles;

private:
    Vec2 _anchorMin{0, 0};
    Vec2 _anchorMax{1, 1};
    Vec2 _pivot = Anchor::kCenter;
    Vec2 _anchoredPosition{0, 0};
    Vec2 _sizeDelta{0, 0};
};

}  // namespace Tessarune
