#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandlers.h"

namespace Tessarune {

class Scrollbar;

/// Moves a content rectangle behind its own: by dragging, with inertia and elastic edges, and by the wheel. It takes
/// only drags that run mainly its way and leaves the others to a view around it. Add a Mask to cut the content off.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    /// A child of this object. Content smaller than the view rests where its pivot says.
    Handle<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool hasInertia = true;
    /// The share of its speed that coasting content keeps after one second.
    float decelerationRate = 0.1f;
    /// Content units for each notch of the wheel; 0 leaves the wheel to a view around it.
    float wheelStep = 320;
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;

    /// Raised late in each frame in which the content moved or was resized, with the normalized position. Content
    /// that springs back comes to rest exactly at the edge, and that is reported too.
    Event<Vec2> onValueChanged;

    /// 0 at the left and at the bottom, 1 at the right and at the top; beyond that while pulled past an edge.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(int axis, float position);
    void SetHorizontalPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalPosition(float position) { SetNormalizedPosition(1, position); }

    /// How far the content is pulled past its edges, in content units: right and up are positive.
    Vec2 Overscroll() const;
    /// How far a finger travels past an edge to pull the content there `pull` content units beyond it: an elastic edge
    /// lets the content follow ever less.
    float TravelForPull(int axis, float pull) const;

    /// Content units a second.
    Vec2 velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement();
    bool IsDragging() const { return _isDragging; }

    void OnAttached() override { rect().catchesInput = true; }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

    bool OnInitializePotentialDrag(const Pointer& pointer) override;
    bool WantsDrag(Vec2 move) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The content in the view's space, grown to at least the view's size.
    Rect ContentBounds() const;
    Vec2 OverscrollAfter(Vec2 move) const;
    void Coast(float seconds);
    void Report();

    Vec2 _velocity{0, 0};
    Vec2 _wheelRemainder{0, 0};
    bool _isDragging = false;
    Vec2 _dragStartPointer{0, 0};
    Vec2 _dragStartContent{0, 0};
    Vec2 _lastPosition{0, 0};
    Rect _reportedContent;
    Rect _reportedView;
};

}  // namespace Tessarune
