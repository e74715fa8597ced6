#pragma once

#include <deque>
#include <optional>

#include "engine/base/Event.h"
#include "engine/input/Input.h"

namespace Tessarune::Coloring {

/// One frame of a pinch, in screen pixels.
struct PinchStep {
    Vec2 center;
    Vec2 previousCenter;
    /// Above 1 the fingers moved apart.
    float scale;
    /// Fingers may stretch the zoom past its limits; the wheel may not.
    bool isElastic;
};

/// Turns the pointers that did not start over the UI into taps, long taps, drags and pinches. A turn of the wheel is
/// a short pinch about the cursor. Positions are screen pixels.
class GestureRecognizer {
public:
    /// A resting finger's progress is 0 until the delay is over, and 1 from the long-tap time on. Seconds.
    static constexpr float kLongTapDelay = 0.35f;
    static constexpr float kLongTapTime = 0.9f;

    Event<> onFirstTouch;
    /// The position, whether it is the second of a double tap, and whether it was a long tap.
    Event<Vec2, bool, bool> onClick;
    /// The start, and whether the finger rested there for a long tap.
    Event<Vec2, bool> onDragStart;
    /// The start, the finger, and an offset that hides the distance it took to tell a drag from a tap.
    Event<Vec2, Vec2, Vec2> onDragUpdate;
    /// The finger, and its speed in pixels a second.
    Event<Vec2, Vec2> onDragStop;
    Event<> onPinchStart;
    Event<PinchStep> onPinchUpdate;
    Event<> onPinchStop;
    Event<float, Vec2> onLongTapProgress;
    /// The last finger has lifted.
    Event<> onLongTapStop;

    /// Once a frame.
    void Update(const Input& input);
    /// Ends the present gesture; fingers that are down now count for nothing.
    void Cancel();

private:
    enum class State { Idle, Resting, Dragging, Pinching, Wheeling };

    struct Sample {
        double time;
        Vec2 position;
    };

    struct Span {
        int firstId;
        int secondId;
        Vec2 center;
        float distance;
    };

    void FollowOneFinger(const Pointer& finger);
    void FollowTwoFingers(const Pointer& first, const Pointer& second);
    void FollowWheel(const Input& input);
    void Rest(const Pointer& finger);
    void Click(const Pointer& finger, bool isLongTap);
    void StartDrag(const Pointer& finger, Vec2 start, bool isLongTap);
    void Drag(const Pointer& finger);
    void EndGesture();

    State _state = State::Idle;
    int _fingerId = 0;
    Vec2 _dragStart{0, 0};
    Vec2 _dragCorrection{0, 0};
    std::deque<Sample> _dragSamples;
    Span _span{};
    Vec2 _wheelCenter{0, 0};
    float _notchesLeft = 0;
    std::optional<Sample> _lastClick;
};

}  // namespace Tessarune::Coloring
