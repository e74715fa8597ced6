/*
 * Turns queued events into state that stays fixed for one frame. BeginFrame clears what belonged
 * to the last frame, then feeds events in order to the matching Apply until one refuses. The
 * refused event stays at the front with everything behind it, so events never overtake each other.
 */
#include "engine/input/Input.h"

#include "engine/base/Clock.h"
#include "engine/base/Screen.h"

namespace Tessarune {

bool Input::WasKeyPressed(Key key) const {
    return std::find(_keys.begin(), _keys.end(), key) != _keys.end();
}

bool Input::TakeKey(Key key) {
    return std::erase(_keys, key) > 0;
}

void Input::BeginFrame() {
    // Released pointers go before the queue is read, so that a new press with the same id makes a
    // new pointer.
    std::erase_if(_pointers, [](const Pointer& pointer) { return pointer.wasReleased; });
    for (Pointer& pointer : _pointers) {
        pointer.wasPressed = false;
        pointer.delta = {0, 0};
    }
    _keys.clear();
    _typedText.clear();
    _wheel.notches = {0, 0};

    // If Down, Move and Up of one finger are queued together, the first frame takes Down and the
    // second takes Move and Up.
    while (!_queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, _queue.front())) {
        _queue.pop_front();
    }
}

bool Input::Apply(const Touch& touch) {
    const auto pointer =
        std::find_if(_pointers.begin(), _pointers.end(), [&](const Pointer& known) { return known.id == touch.id; });
    if (pointer == _pointers.end()) {
        // A move or release of an unlisted pointer is used up without effect; returning false
        // would block the queue for good.
        if (touch.phase != Touch::Down) return true;
        _pointers.push_back({.id = touch.id,
                             .position = touch.position,
                             .pressPosition = touch.position,
                             .pressTime = GameTime(),
                             .wasPressed = true});
        return true;
    }
    // However slow the frames, code that polls must see every press and every release, each where it happened.
    if (pointer->wasPressed || pointer->wasReleased) return false;
    pointer->delta += touch.position - pointer->position;
    pointer->position = touch.position;
    pointer->wasReleased = touch.phase == Touch::Up;
    return true;
}

bool Input::Apply(const Wheel& wheel) {
    // Turns within a frame add up, while the latest position wins.
    _wheel = {wheel.position, _wheel.notches + wheel.notches};
    return true;
}

bool Input::Apply(Key key) {
    // A key needs a frame with no earlier key or text, which keeps typing in order: "ab" then
    // Enter takes two frames.
    if (!_keys.empty() || !_typedText.empty()) return false;
    _keys.push_back(key);
    return true;
}

bool Input::Apply(const std::string& text) {
    if (!_keys.empty()) return false;
    _typedText += text;
    return true;
}

float DragThreshold() {
    constexpr float kShareOfScreenHeight = 0.01f;
    // On a screen 1080 pixels high this gives 10.8 pixels.
    return kShareOfScreenHeight * GetScreen().size().y;
}

}  // namespace Tessarune
