/*
 * Moves a content rectangle within a view by drag, wheel, scrollbar or code. A drag places the
 * content straight from the finger, while a wheel turn only queues a distance. In the late update
 * a drag has its speed measured; without one, Coast applies that speed, the queued wheel distance
 * and the spring that pulls the content back to an edge. The late update ends in Report, which
 * sets the scrollbars and raises onValueChanged if the view or the content's bounds have changed.
 */
#include "engine/ui/ScrollView.h"

#include <limits>

#include "engine/base/Clock.h"
#include "engine/ui/Slider.h"

namespace Tessarune {
namespace {

// Content units.
constexpr float kNearlyZero = 0.01f;
constexpr float kRestDistance = 0.5f;
// Content units a second.
constexpr float kRestSpeed = 8;
// Pressing a content that coasts slower than this stops it and can still be a click.
constexpr float kCatchSpeed = 300;
// Per second.
constexpr float kSpringRate = 16;
constexpr float kWheelRate = 18;
// At 60 frames a second the old speed keeps exp(-25 / 60), about 0.66, of its weight each frame.
constexpr float kVelocityFollowRate = 25;

constexpr float kGive = 0.55f;

/// The further the pull, the less the content follows.
float RubberBand(float pull, float viewSize) {
    // The slope starts at kGive and the result stays below viewSize: in a view of 400, a pull of
    // 400 moves the content about 142.
    return std::copysign((1 - 1 / (std::abs(pull) * kGive / viewSize + 1)) * viewSize, pull);
}

}  // namespace

Rect ScrollView::ContentBounds() const {
    const SceneObject& object = content->object();
    const Rect bounds = Affine::From(Vec2(object.localPosition()), object.localScale()).Apply(content->bounds());
    // A content smaller than the view is treated as filling it, grown away from its pivot: at 300
    // high in a view of 500 with a pivot y of 1, all 200 are added below.
    const Vec2 missing = glm::max(rect().size() - bounds.size(), 0.0f);
    return Rect::FromCorners(bounds.min() - missing * content->pivot(),
                             bounds.max() + missing * (1.0f - content->pivot()));
}

float ScrollView::TravelForPull(int axis, float pull) const {
    const float viewSize = rect().size()[axis];
    if (movement != Movement::Elastic || pull == 0) return pull;
    // RubberBand comes ever closer to the view's size without reaching it, so no finite travel
    // gives such a pull.
    if (std::abs(pull) >= viewSize) return std::copysign(std::numeric_limits<float>::infinity(), pull);
    // RubberBand turned round.
    return pull * viewSize / (kGive * (viewSize - std::abs(pull)));
}

Vec2 ScrollView::OverscrollAfter(Vec2 move) const {
    Vec2 over(0);
    if (!content || movement == Movement::Unrestricted) return over;
    const Rect view = rect().bounds();
    const Rect bounds = ContentBounds();
    for (const int axis : {0, 1}) {
        // The bounds are at least as large as the view, so only one end can have a gap. It counts
        // above 0 at the low edge and below 0 at the high one.
        const float lowGap = bounds.min()[axis] + move[axis] - view.min()[axis];
        const float highGap = bounds.max()[axis] + move[axis] - view.max()[axis];
        if (Scrolls(axis) && lowGap > kNearlyZero) over[axis] = lowGap;
        if (Scrolls(axis) && highGap < -kNearlyZero) over[axis] = highGap;
    }
    return over;
}

Vec2 ScrollView::Overscroll() const {
    return OverscrollAfter({0, 0});
}

Vec2 ScrollView::normalizedPosition() const {
    Vec2 position = Anchor::kTopLeft;
    if (!content) return position;
    const Rect view = rect().bounds();
    const Rect bounds = ContentBounds();
    for (const int axis : {0, 1}) {
        const float hidden = bounds.size()[axis] - view.size()[axis];
        const float passed = view.min()[axis] - bounds.min()[axis];
        if (hidden <= kNearlyZero) {
            // With nothing hidden there is no range to divide by, so a pull counts in shares of
            // the view.
            if (std::abs(passed) > kNearlyZero && view.size()[axis] > 0) position[axis] += passed / view.size()[axis];
        } else if (std::abs(passed) <= kNearlyZero) {
            position[axis] = 0;
        } else {
            position[axis] = std::abs(passed - hidden) <= kNearlyZero ? 1 : passed / hidden;
        }
    }
    return position;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!content) return;
    const Rect view = rect().bounds();
    const Rect bounds = ContentBounds();
    Vec2 move(0);
    move[axis] = view.min()[axis] - position * (bounds.size()[axis] - view.size()[axis]) - bounds.min()[axis];
    // Too small a change also leaves the speed and the queued wheel distance as they are.
    if (std::abs(move[axis]) <= kNearlyZero) return;
    content->SetAnchoredPosition(content->anchoredPosition() + move);
    _velocity[axis] = 0;
    _wheelRemainder[axis] = 0;
}

void ScrollView::StopMovement() {
    _velocity = {0, 0};
    _wheelRemainder = {0, 0};
}

void ScrollView::OnEnabled() {
    if (horizontalScrollbar) horizontalScrollbar->onValueChanged.Add(*this, &ScrollView::SetHorizontalPosition);
    if (verticalScrollbar) verticalScrollbar->onValueChanged.Add(*this, &ScrollView::SetVerticalPosition);
}

void ScrollView::OnDisabled() {
    if (horizontalScrollbar) horizontalScrollbar->onValueChanged.Remove(*this);
    if (verticalScrollbar) verticalScrollbar->onValueChanged.Remove(*this);
    _isDragging = false;
    StopMovement();
}

bool ScrollView::OnInitializePotentialDrag(const Pointer&) {
    // Read before StopMovement clears the speed. A content springing back from an end does not
    // count as coasting.
    const bool wasCoasting = glm::length(_velocity) > kCatchSpeed && Overscroll() == Vec2(0);
    StopMovement();
    return wasCoasting;
}

bool ScrollView::WantsDrag(Vec2 move) const {
    return Scrolls(std::abs(move.x) > std::abs(move.y) ? 0 : 1);
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    if (!content || !IsActiveAndEnabled()) return;
    _isDragging = true;
    // From where the finger was a frame ago: the content does not jump, yet a drag of one step still moves it.
    _dragStartPointer = rect().ScreenToLocal(pointer.position - pointer.delta);
    _dragStartContent = _lastPosition = content->anchoredPosition();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!_isDragging || !content) return;
    const Vec2 current = content->anchoredPosition();
    // Counted from the start of the drag, since the current position may already hold a pull
    // shortened by RubberBand.
    Vec2 position = _dragStartContent + rect().ScreenToLocal(pointer.position) - _dragStartPointer;
    const Vec2 over = OverscrollAfter(position - current);
    for (const int axis : {0, 1}) {
        // Puts the content back at the edge; an elastic one then gets the shortened pull: 100 too
        // far in a view of 400 becomes about 48.
        position[axis] -= over[axis];
        if (movement == Movement::Elastic && over[axis] != 0)
            position[axis] += RubberBand(over[axis], rect().size()[axis]);
        if (!Scrolls(axis)) position[axis] = current[axis];
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const Pointer&) {
    _isDragging = false;
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (wheelStep == 0 || (!horizontal && notches.y == 0)) return false;
    _velocity = {0, 0};
    // A mouse has one wheel, so it also drives a view that only goes sideways.
    if (horizontal) _wheelRemainder.x += (vertical ? -notches.x : notches.y - notches.x) * wheelStep;
    if (vertical) _wheelRemainder.y -= notches.y * wheelStep;
    return true;
}

void ScrollView::Coast(float seconds) {
    const Vec2 over = Overscroll();
    Vec2 move(0);
    for (const int axis : {0, 1}) {
        float& speed = _velocity[axis];
        if (!Scrolls(axis)) {
            speed = 0;
        } else if (over[axis] != 0 && movement == Movement::Elastic) {
            // A critically damped spring, solved exactly so that a long frame cannot make it swing.
            const float drift = speed + kSpringRate * over[axis];
            const float decay = std::exp(-kSpringRate * seconds);
            float left = (over[axis] + drift * seconds) * decay;
            speed = (speed - kSpringRate * drift * seconds) * decay;
            // A change of sign means that the content has passed the edge on its way back, so it
            // is stopped exactly there.
            if (std::abs(left) < kRestDistance || left * over[axis] < 0) left = speed = 0;
            move[axis] = left - over[axis];
            _wheelRemainder[axis] = 0;
        } else {
            // decelerationRate is the share of speed left after a second, whatever the frame rate:
            // at 0.1, a speed of 1000 falls to 100.
            speed = hasInertia ? speed * std::pow(decelerationRate, seconds) : 0;
            if (std::abs(speed) < kRestSpeed) speed = 0;
            float& remainder = _wheelRemainder[axis];
            // Equal times work off equal shares of the remainder; the last bit goes at once, as
            // shares alone would only creep towards 0.
            const float step =
                std::abs(remainder) < kRestDistance ? remainder : remainder * (1 - std::exp(-kWheelRate * seconds));
            remainder -= step;
            move[axis] = speed * seconds + step;

            const float beyond = OverscrollAfter(move)[axis];
            // An elastic content may coast past the edge, where the spring takes over in the next
            // frame, but a wheel step ends at the edge even then.
            if (beyond != 0 && (movement == Movement::Clamped || step != 0)) {
                move[axis] -= beyond;
                speed = remainder = 0;
            }
        }
    }
    content->SetAnchoredPosition(content->anchoredPosition() + move);
}

void ScrollView::OnLateUpdate() {
    const float seconds = DeltaTime();
    if (!content || seconds <= 0) return;
    if (_isDragging) {
        const Vec2 move = content->anchoredPosition() - _lastPosition;
        // While the finger rests, the move is 0 and the speed fades, so a release after a pause
        // flings little or nothing.
        _velocity = glm::mix(move / seconds, _velocity, std::exp(-kVelocityFollowRate * seconds));
        _lastPosition = content->anchoredPosition();
    } else {
        Coast(seconds);
    }
    Report();
}

void ScrollView::Report() {
    const Rect view = rect().bounds();
    const Rect bounds = ContentBounds();
    if (view == _reportedView && bounds == _reportedContent) return;
    _reportedView = view;
    _reportedContent = bounds;

    const Vec2 position = normalizedPosition();
    for (const int axis : {0, 1}) {
        const Handle<Scrollbar>& scrollbar = axis == 0 ? horizontalScrollbar : verticalScrollbar;
        if (!scrollbar) continue;
        scrollbar->SetSize(bounds.size()[axis] > 0 ? view.size()[axis] / bounds.size()[axis] : 1);
        // A notification would come back to this view as a request to scroll.
        scrollbar->SetValueWithoutNotify(position[axis]);
    }
    onValueChanged(position);
}

}  // namespace Tessarune
