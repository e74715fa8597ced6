#pragma once

#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Math.h"

namespace Tessarune {

enum class Key { Back, Enter, Backspace };

/// A finger, or the mouse with its button down. It is listed from the frame of its press to that of its release,
/// which are never the same frame.
struct Pointer {
    int id = 0;
    /// Screen pixels.
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    /// The move since the last frame.
    Vec2 delta{0, 0};
    /// Game time.
    double pressTime = 0;
    bool wasPressed = false;
    bool wasReleased = false;
    bool startedOverUi = false;
};

/// What the player does, frame by frame. The window and the tests push events; the game polls the state.
class Input {
public:
    void PushPointerDown(int id, Vec2 position) { _queue.emplace_back(Touch{Touch::Down, id, position}); }
    void PushPointerMove(int id, Vec2 position) { _queue.emplace_back(Touch{Touch::Move, id, position}); }
    void PushPointerUp(int id, Vec2 position) { _queue.emplace_back(Touch{Touch::Up, id, position}); }
    /// Notches; y is positive away from the player.
    void PushWheel(Vec2 position, Vec2 notches) { _queue.emplace_back(Wheel{position, notches}); }
    void PushKey(Key key) { _queue.emplace_back(key); }
    void PushText(std::string text) { _queue.emplace_back(std::move(text)); }

    /// Oldest first.
    std::span<const Pointer> pointers() const { return _pointers; }
    const Pointer* primaryPointer() const { return _pointers.empty() ? nullptr : &_pointers.front(); }

    /// This frame's turn of the wheel, unless it happened over the UI.
    Vec2 wheel() const { return _wheel.notches; }
    Vec2 wheelPosition() const { return _wheel.position; }

    bool WasKeyPressed(Key key) const;
    /// As WasKeyPressed, and hides the press from whoever asks later in this frame.
    bool TakeKey(Key key);

    /// What was typed in this frame, in UTF-8.
    const std::string& typedText() const { return _typedText; }
    /// Set by a text field, so that the window brings up the keyboard.
    bool wantsText = false;

    /// Takes from the queue as many events as fit one frame.
    void BeginFrame();

private:
    friend class PointerRouter;

    struct Touch {
        enum Phase { Down, Move, Up } phase;
        int id;
        Vec2 position;
    };
    struct Wheel {
        Vec2 position{0, 0};
        Vec2 notches{0, 0};
    };

    // Each returns false to leave the event for the next frame.
    bool Apply(const Touch& touch);
    bool Apply(const Wheel& wheel);
    bool Apply(Key key);
    bool Apply(const std::string& text);

    std::deque<std::variant<Touch, Wheel, Key, std::string>> _queue;
    std::vector<Pointer> _pointers;
    std::vector<Key> _keys;
    Wheel _wheel;
    std::string _typedText;
};

Input& GetInput();

/// How far a finger may stray, in screen pixels, before a tap becomes a drag.
float DragThreshold();

}  // namespace Tessarune
