#pragma once

#include <map>

#include "engine/scene/SceneObject.h"

namespace Tessarune {

enum class LoadMode { Replace, Add };

/// The loaded scenes and the objects that outlive them; it runs their components' hooks.
/// A scene is a name and a builder, which fills and wires an inactive root. The root is then activated.
class Stage {
public:
    using SceneBuilder = std::function<void(SceneObject& root)>;

    /// Raised when a scene replaces the others: the old ones are gone and the new one is not yet built.
    Event<> onActiveSceneChanged;

    Stage();

    void RegisterScene(std::string name, SceneBuilder builder);

    /// At the start of the next frame. Of several replacing loads asked for in one frame, the last holds.
    void LoadScene(std::string name, LoadMode mode = LoadMode::Replace);
    void LoadSceneNow(const std::string& name, LoadMode mode = LoadMode::Replace);
    /// At the end of the frame.
    void UnloadScene(std::string_view name);
    bool IsSceneLoaded(std::string_view name) const { return _scenes.Find(name) != nullptr; }

    /// The root of the oldest loaded scene, for objects that should go with it; the persistent root if none is.
    SceneObject& activeScene() const { return _scenes.ChildCount() > 0 ? _scenes.Child(0) : _persistent; }
    /// The parent of the objects that survive scene loads.
    SceneObject& persistent() const { return _persistent; }
    const SceneObject& root() const { return _root; }

    /// The first component of the class whose object is active in the scene, or null.
    template <class T>
    T* FindActive() const {
        return _root.GetInChildren<T>(true);
    }

    /// Destroys everything, scenes first.
    void Clear();

    void AtEndOfFrame(Action action) { _atEndOfFrame.push_back(std::move(action)); }

    // The steps of a frame, for the engine

    void LoadRequestedScenes();
    void RunStarts();
    void RunFixedSteps() { RunHook(_fixedSteppers, &Component::OnFixedStep); }
    void RunUpdates() { RunHook(_updaters, &Component::OnUpdate); }
    void RunLateUpdates() { RunHook(_lateUpdaters, &Component::OnLateUpdate); }
    void NotifyPause(bool paused);
    void EndFrame();

private:
    friend class Component;
    friend class SceneObject;

    void Enroll(Component& component);
    void QueueStart(Component& component) { _starting.emplace_back(component); }
    void Bury(std::unique_ptr<SceneObject> object) { _graveyard.push_back(std::move(object)); }
    static void RunHook(std::vector<Handle<Component>>& components, void (Component::*hook)());

    SceneObject _root{"", nullptr};
    SceneObject& _persistent;
    SceneObject& _scenes;
    std::map<std::string, SceneBuilder> _builders;
    std::vector<std::pair<std::string, LoadMode>> _requestedLoads;
    std::vector<Handle<Component>> _starting;
    std::vector<Handle<Component>> _fixedSteppers;
    std::vector<Handle<Component>> _updaters;
    std::vector<Handle<Component>> _lateUpdaters;
    std::vector<Action> _atEndOfFrame;
    std::vector<std::unique_ptr<SceneObject>> _graveyard;
};

Stage& GetStage();

}  // namespace Tessarune
