/*
 * Drives a component through creation, enabling, disabling and destruction, and ties its routines
 * to the object's activity. CreateIfDue has to succeed before FollowActivity can run the enable
 * hook, and FollowActivity compares the wanted state with _isRunning, so repeated calls do
 * nothing. Flags change before the hooks run, so a hook that calls back in finds the new state.
 */
#include "engine/scene/Component.h"

#include "engine/base/Changes.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"

namespace Tessarune {
namespace {

// The action is taken by value because the coroutine outlives the call that starts it.
Routine WaitAndCall(double seconds, Action action) {
    co_await Seconds(seconds);
    if (action) action();
}

}  // namespace

UiRect& Component::rect() const {
    return _object->rect();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_isEnabled, enabled) == enabled) return;
    _object->NoteChange();
    FollowActivity();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Being disabled does not matter here: only an inactive object or a dying component turns
    // routines away, with an empty handle.
    if (_isDying || !_object->IsActiveInScene()) return {};
    // Dropping ended routines only when the list would grow keeps a burst of thousands of starts linear.
    if (_routines.size() == _routines.capacity()) {
        std::erase_if(_routines, [](const RoutineHandle& started) { return !started.IsRunning(); });
    }
    return GetRoutineScheduler().Start(std::move(routine), _routines);
}

void Component::StopAllRoutines() {
    // The list is emptied before anything is stopped, so the loop walks a list that no one else
    // can change.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

RoutineHandle Component::CallAfter(double seconds, Action action) {
    return StartRoutine(WaitAndCall(seconds, std::move(action)));
}

void Component::Remove() {
    // Waiting for the end of the frame lets a component remove itself from its own hook or
    // routine.
    GetStage().AtEndOfFrame(Bind([this] { _object->RemoveComponent(*this); }));
}

void Component::CreateIfDue() {
    if (_wasCreated || _isDying || !_object->IsActiveInScene()) return;
    _wasCreated = true;
    GetStage().Enroll(*this);
    Guarded("a creation hook", [this] { OnCreated(); });
}

void Component::FollowActivity() {
    const bool isActive = _object->IsActiveInScene() && !_isDying;
    // This comes before the early return because a component that is disabled, and so not running,
    // may still have routines.
    if (!isActive) StopAllRoutines();
    const bool shouldRun = isActive && _isEnabled && _wasCreated;
    if (std::exchange(_isRunning, shouldRun) == shouldRun) return;

    if (shouldRun) {
        if (_hooks.start && !_wasStarted) GetStage().QueueStart(*this);
        Guarded("an enable hook", [this] { OnEnabled(); });
    } else {
        Guarded("a disable hook", [this] { OnDisabled(); });
    }
}

void Component::RunDestroyHook() {
    // Runs at most once, and not for a component that was never created.
    if (std::exchange(_wasCreated, false)) Guarded("a destroy hook", [this] { OnDestroyed(); });
}

}  // namespace Tessarune
