/*
 * A press over the UI opens a gesture, and the later moves and the release of that same pointer go
 * to it. Press finds the nearest object with press handlers, Move looks for an object that wants
 * the drag once the pointer has gone far enough, and Release settles whether it was a click.
 * Handlers are held by handle and checked before each call, since a call may destroy others. The
 * wheel needs no gesture and climbs from the object under it until a handler takes the turn.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/ui/Canvas.h"

namespace Tessarune {
namespace {

using Handlers = std::vector<Handle<Component>>;

template <class Handler>
Handlers HandlersOn(const SceneObject& object) {
    Handlers handlers;
    for (const auto& component : object.components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
            handlers.emplace_back(component.get());
        }
    }
    return handlers;
}

/// Calls every handler that is still alive, enabled or not.
template <class Handler, class Call>
void ForEach(const Handlers& handlers, Call call) {
    for (const Handle<Component>& component : handlers) {
        if (component) Guarded("a pointer handler", [&] { call(dynamic_cast<Handler&>(*component)); });
    }
}

void RouteWheel(SceneObject& hit, Vec2 notches) {
    bool wasTaken = false;
    for (const SceneObject* object = &hit; object && !wasTaken; object = object->parent()) {
        // The call stands before || so that every handler on the object hears the turn, even after
        // one has taken it.
        ForEach<WheelHandler>(HandlersOn<WheelHandler>(*object),
                              [&](WheelHandler& handler) { wasTaken = handler.OnWheel(notches) || wasTaken; });
    }
}

}  // namespace

void PointerRouter::Route(Input& input) {
    for (Pointer& pointer : input._pointers) {
        if (pointer.wasPressed) {
            SceneObject* hit = HitTestUi(pointer.position);
            pointer.startedOverUi = hit != nullptr;
            // A second finger pressed during a gesture is marked as over the UI but calls no
            // handler.
            if (hit && !_gesture) Press(pointer, *hit);
        } else if (_gesture && _gesture->pointerId == pointer.id) {
            // The last stretch is handled before the release, so a drag ends at its final
            // position.
            if (pointer.delta != Vec2(0)) Move(pointer);
            if (pointer.wasReleased) Release(pointer);
        }
    }

    if (input.wheel() == Vec2(0)) return;
    // Over the UI the notches are taken out of the input even if no handler wants them.
    if (SceneObject* hit = HitTestUi(input.wheelPosition()))
        RouteWheel(*hit, std::exchange(input._wheel.notches, Vec2(0)));
}

void PointerRouter::Press(const Pointer& pointer, SceneObject& hit) {
    _gesture = {.pointerId = pointer.id, .hit = hit};
    bool hasCaughtMotion = false;
    for (SceneObject* object = &hit; object; object = object->parent()) {
        if (_gesture->pressHandlers.empty()) {
            _gesture->pressHandlers = HandlersOn<PressHandler>(*object);
            _gesture->pressed = object;
        }
        ForEach<DragHandler>(HandlersOn<DragHandler>(*object), [&](DragHandler& handler) {
            hasCaughtMotion = handler.OnInitializePotentialDrag(pointer) || hasCaughtMotion;
        });
    }
    ForEach<PressHandler>(_gesture->pressHandlers, [&](PressHandler& handler) { handler.OnPointerDown(pointer); });
    // After OnPointerDown, so that handlers hear of the cancelled click only once they know of the
    // press.
    if (hasCaughtMotion) CancelClick();
}

void PointerRouter::CancelClick() {
    if (!std::exchange(_gesture->mayClick, false)) return;
    ForEach<PressHandler>(_gesture->pressHandlers, [](PressHandler& handler) { handler.OnPointerCancel(); });
}

void PointerRouter::Move(const Pointer& pointer) {
    const Vec2 move = pointer.position - pointer.pressPosition;
    // While no object has taken the drag, each further move asks again, with the whole way since
    // the press.
    if (_gesture->dragHandlers.empty() && glm::length(move) > DragThreshold()) {
        for (const SceneObject* object = _gesture->hit.get(); object; object = object->parent()) {
            const Handlers handlers = HandlersOn<DragHandler>(*object);
            // All of an object's handlers must agree: a carousel beside its scroll view does not ask for more.
            bool isWanted = !handlers.empty();
            ForEach<DragHandler>(handlers,
                                 [&](DragHandler& handler) { isWanted = isWanted && handler.WantsDrag(move); });
            if (!isWanted) continue;

            CancelClick();
            _gesture->dragHandlers = handlers;
            ForEach<DragHandler>(handlers, [&](DragHandler& handler) { handler.OnBeginDrag(pointer); });
            break;
        }
    }
    ForEach<DragHandler>(_gesture->dragHandlers, [&](DragHandler& handler) { handler.OnDrag(pointer); });
}

void PointerRouter::Release(const Pointer& pointer) {
    const Gesture gesture = *std::exchange(_gesture, std::nullopt);
    const SceneObject* hit = HitTestUi(pointer.position);
    // Decided before the handlers run, because OnPointerUp may move or destroy what was hit.
    const bool isClick = gesture.mayClick && hit && gesture.pressed && hit->IsWithin(*gesture.pressed);

    ForEach<PressHandler>(gesture.pressHandlers, [&](PressHandler& handler) { handler.OnPointerUp(pointer); });
    if (isClick)
        ForEach<PressHandler>(gesture.pressHandlers, [&](PressHandler& handler) { handler.OnPointerClick(pointer); });
    ForEach<DragHandler>(gesture.dragHandlers, [&](DragHandler& handler) { handler.OnEndDrag(pointer); });
}

}  // namespace Tessarune
