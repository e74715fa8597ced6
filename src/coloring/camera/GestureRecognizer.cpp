/*
 * Runs a state machine that Update advances once a frame. A new first finger rests, then becomes a
 * click or a drag; a second finger makes it a pinch, and with no fingers down the wheel is
 * followed instead. EndGesture is the common way out: it returns to Idle and sends the stop event
 * that a drag, pinch or wheel turn still owes its listeners.
 */
#include "coloring/camera/GestureRecognizer.h"

#include "engine/base/Clock.h"

namespace Tessarune::Coloring {
namespace {

constexpr double kDoubleClickSeconds = 0.35;
/// A fling's speed is measured over this last stretch of the drag.
constexpr double kMomentumSeconds = 0.1;
constexpr float kZoomPerNotch = 1.25f;
/// The rate, per second, at which a turn of the wheel is played out.
constexpr float kWheelRate = 18;
constexpr float kLastNotchShare = 0.01f;
constexpr float kSmallestSpan = 1;

float SecondsDown(const Pointer& finger) {
    return static_cast<float>(GameTime() - finger.pressTime);
}

}  // namespace

void GestureRecognizer::Update(const Input& input) {
    std::vector<const Pointer*> fingers;
    for (const Pointer& pointer : input.pointers()) {
        if (!pointer.startedOverUi) fingers.push_back(&pointer);
    }
    if (fingers.empty()) return FollowWheel(input);

    if (fingers.front()->wasPressed) {
        EndGesture();
        _state = State::Resting;
        _fingerId = fingers.front()->id;
        onFirstTouch();
    }
    // After Cancel the state stays Idle, so fingers still down are ignored until the first one in
    // the list is a new press.
    if (_state == State::Idle) return;

    if (fingers.size() == 1) {
        FollowOneFinger(*fingers[0]);
    } else {
        FollowTwoFingers(*fingers[0], *fingers[1]);
    }

    // This comes after the fingers were followed, so the frame of the release still yields its
    // click or last drag sample.
    if (std::ranges::all_of(fingers, &Pointer::wasReleased)) {
        EndGesture();
        onLongTapStop();
    }
}

void GestureRecognizer::Cancel() {
    EndGesture();
    onLongTapStop();
}

void GestureRecognizer::FollowOneFinger(const Pointer& finger) {
    if (_state == State::Pinching || finger.id != _fingerId) {
        // The finger that a pinch leaves behind goes on dragging, and can no longer be a tap.
        EndGesture();
        StartDrag(finger, finger.position, false);
    }
    if (_state == State::Resting) Rest(finger);
    // Not an else: a drag that has just begun must record a sample in the same frame, because
    // EndGesture reads both ends of the sample list.
    if (_state == State::Dragging) Drag(finger);
}

void GestureRecognizer::Rest(const Pointer& finger) {
    const bool isLongTap = SecondsDown(finger) >= kLongTapTime;
    if (glm::distance(finger.position, finger.pressPosition) > DragThreshold()) {
        StartDrag(finger, finger.pressPosition, isLongTap);
    } else if (finger.wasReleased) {
        Click(finger, isLongTap);
    } else {
        // After 0.625 seconds this is 0.275 / 0.55, or 0.5.
        const float progress = (SecondsDown(finger) - kLongTapDelay) / (kLongTapTime - kLongTapDelay);
        onLongTapProgress(Clamp01(progress), finger.position);
    }
}

void GestureRecognizer::Click(const Pointer& finger, bool isLongTap) {
    // Each click replaces the last one, so a third quick tap on the spot counts as a double click
    // too.
    const bool isDoubleClick = _lastClick && GameTime() - _lastClick->time < kDoubleClickSeconds &&
                               glm::distance(_lastClick->position, finger.pressPosition) <= DragThreshold();
    _lastClick = {GameTime(), finger.pressPosition};
    // A finger rolls as it lifts; where it landed is what the player aimed at.
    onClick(finger.pressPosition, isDoubleClick, isLongTap);
}

void GestureRecognizer::StartDrag(const Pointer& finger, Vec2 start, bool isLongTap) {
    _state = State::Dragging;
    _fingerId = finger.id;
    _dragStart = start;
    // The correction points from the finger back to the start. With a threshold of 15, a start at
    // x 100 and a finger at 120, it is -15, so the drag seems to begin at 105. Equal points are
    // handled apart because a zero vector cannot be normalized.
    _dragCorrection = start == finger.position ? Vec2(0, 0) : glm::normalize(start - finger.position) * DragThreshold();
    _dragSamples.clear();
    onDragStart(start, isLongTap);
}

void GestureRecognizer::Drag(const Pointer& finger) {
    // The new sample has age zero, so the trimming below cannot empty the list.
    _dragSamples.push_back({GameTime(), finger.position});
    while (GameTime() - _dragSamples.front().time > kMomentumSeconds) _dragSamples.pop_front();
    onDragUpdate(_dragStart, finger.position, _dragCorrection);
}

void GestureRecognizer::FollowTwoFingers(const Pointer& first, const Pointer& second) {
    // The least distance keeps the scale's division away from zero when the fingers meet.
    const Span span{first.id, second.id, (first.position + second.position) / 2.0f,
                    std::max(glm::distance(first.position, second.position), kSmallestSpan)};
    if (_state != State::Pinching) {
        EndGesture();
        _state = State::Pinching;
        // Only the same pair of fingers is compared: a spread from 100 to 150 pixels gives scale
        // 1.5. When a finger is swapped, the new span is just stored, which avoids a jump.
        onPinchStart();
    } else if (span.firstId == _span.firstId && span.secondId == _span.secondId) {
        onPinchUpdate({span.center, _span.center, span.distance / _span.distance, true});
    }
    _span = span;
}

void GestureRecognizer::FollowWheel(const Input& input) {
    if (input.wheel().y != 0) {
        if (_state != State::Wheeling) {
            EndGesture();
            _state = State::Wheeling;
            _notchesLeft = 0;
            onPinchStart();
        }
        _wheelCenter = input.wheelPosition();
        _notchesLeft += input.wheel().y;
    }
    if (_state != State::Wheeling) return;

    const bool isLastStep = std::abs(_notchesLeft) < kLastNotchShare;
    // Each frame plays out a share of what is left, about 26 percent at 60 frames a second. The
    // powers multiply up, so one notch ends at 1.25 whatever the frame rate.
    const float notches = isLastStep ? _notchesLeft : _notchesLeft * (1 - std::exp(-kWheelRate * DeltaTime()));
    _notchesLeft -= notches;
    onPinchUpdate({_wheelCenter, _wheelCenter, std::pow(kZoomPerNotch, notches), false});
    if (isLastStep) EndGesture();
}

void GestureRecognizer::EndGesture() {
    // The state is cleared before any event goes out, so a listener that calls Cancel does not end
    // the gesture twice.
    const State ended = std::exchange(_state, State::Idle);
    if (ended == State::Pinching || ended == State::Wheeling) onPinchStop();
    if (ended != State::Dragging) return;

    const Sample first = _dragSamples.front();
    const Sample last = _dragSamples.back();
    const auto seconds = static_cast<float>(last.time - first.time);
    // A single sample spans no time and gives no speed; 30 pixels in 0.1 seconds give 300.
    onDragStop(last.position, seconds > 0 ? (last.position - first.position) / seconds : Vec2(0, 0));
}

}  // namespace Tessarune::Coloring
