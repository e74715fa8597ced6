#pragma once

#include "engine/input/Input.h"

/// Interfaces for components that react to pointers. An event starts at the topmost rectangle that catches input
/// under the pointer and climbs to the first object with an enabled handler; every handler on that object hears it.
/// The UI follows one pointer at a time.
namespace Tessarune {

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// Always follows a press, wherever the pointer went and even if the object was switched off meanwhile.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After the release, if that was over the object and no drag began.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}
    /// The press became a drag; there will be no click.
    virtual void OnPointerCancel() {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// At the press, to every drag handler above the pointer. True says that the press only caught something that was
    /// moving, and is no click.
    virtual bool OnInitializePotentialDrag(const Pointer& /*pointer*/) { return false; }
    /// Asked with the move so far. A handler that declines leaves the drag to the next one up, which is how a
    /// sideways drag in a list reaches the pager around it.
    virtual bool WantsDrag(Vec2 /*move*/) const { return true; }
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    /// Always follows a beginning.
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    /// False leaves the turn to the next handler up.
    virtual bool OnWheel(Vec2 notches) = 0;
};

}  // namespace Tessarune
