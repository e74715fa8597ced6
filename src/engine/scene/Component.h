#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Owner.h"
#include "engine/scene/Routine.h"

namespace Tessarune {

class SceneObject;
class UiRect;

/// A piece of behaviour on a scene object, which owns it. Made with SceneObject::Add; its references and settings
/// are public members that the scene's builder fills in before the object first becomes active.
class Component : public Owner {
public:
    virtual ~Component() = default;

    SceneObject& object() const { return *_object; }
    UiRect& rect() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the scene.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Runs the routine at once, up to its first wait. It ends when the object is deactivated or destroyed.
    /// On an inactive object nothing is started.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// A routine that waits and then runs the action.
    RoutineHandle CallAfter(double seconds, Action action);

    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Inside SceneObject::Add, before any wiring, whether or not the object is active.
    virtual void OnAttached() {}
    /// Once, when the object first becomes active. Every component that became active with it is created before any
    /// is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    /// Fifty times a second of game time.
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    /// After routines and tweens, before layout and drawing.
    virtual void OnLateUpdate() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnDisabled() {}
    /// Only if it was created. Handles to it and to everything destroyed with it still work here.
    virtual void OnDestroyed() {}

private:
    friend class SceneObject;
    friend class Stage;

    /// Which of the per-frame hooks the class overrides; the others are never called.
    struct FrameHooks {
        bool start = false;
        bool fixedStep = false;
        bool update = false;
        bool lateUpdate = false;
    };

    void CreateIfDue();
    void FollowActivity();
    void RunDestroyHook();

    SceneObject* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    FrameHooks _hooks;
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _wasCreated = false;
    bool _wasStarted = false;
    bool _isDying = false;
};

}  // namespace Tessarune
