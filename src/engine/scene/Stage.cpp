/*
 * Holds the tree of persistent objects and loaded scenes, and runs the hooks of their components
 * step by step through a frame. Components enroll in one list for each frame hook they override,
 * held by handles that turn empty when they die. Scene loads, end-of-frame actions and destroyed
 * objects are queued, and each queue is taken out before it is worked through, so that code run
 * meanwhile can add to it.
 */
#include "engine/scene/Stage.h"

namespace Tessarune {

Stage::Stage() : _persistent(_root.AddChild("Persistent")), _scenes(_root.AddChild("Scenes")) {}

void Stage::RegisterScene(std::string name, SceneBuilder builder) {
    _builders[std::move(name)] = std::move(builder);
}

void Stage::LoadScene(std::string name, LoadMode mode) {
    // Also drops earlier additive loads, while later ones stay: Add A, Replace B, Add C loads B
    // and C.
    if (mode == LoadMode::Replace) _requestedLoads.clear();
    _requestedLoads.emplace_back(std::move(name), mode);
}

void Stage::LoadSceneNow(const std::string& name, LoadMode mode) {
    const auto builder = _builders.find(name);
    if (builder == _builders.end()) {
        Log::Error("There is no scene named \"{}\"", name);
        return;
    }
    if (mode == LoadMode::Replace) _scenes.DestroyChildrenNow();
    // Added before the event is raised, so activeScene() already gives the new, still empty root
    // to its listeners.
    SceneObject& root = _scenes.AddChild(name, false);
    if (mode == LoadMode::Replace) onActiveSceneChanged();
    builder->second(root);
    root.SetActive(true);
}

void Stage::UnloadScene(std::string_view name) {
    if (SceneObject* scene = _scenes.Find(name)) scene->Destroy();
}

void Stage::Clear() {
    _requestedLoads.clear();
    _scenes.DestroyChildrenNow();
    _persistent.DestroyChildrenNow();
    EndFrame();
}

void Stage::LoadRequestedScenes() {
    for (const auto& load : std::exchange(_requestedLoads, {})) {
        Guarded("a scene builder", [&] { LoadSceneNow(load.first, load.second); });
    }
}

void Stage::Enroll(Component& component) {
    // A class without a start hook counts as started, or RunHook would skip it.
    component._wasStarted = !component._hooks.start;
    if (component._hooks.fixedStep) _fixedSteppers.emplace_back(component);
    if (component._hooks.update) _updaters.emplace_back(component);
    if (component._hooks.lateUpdate) _lateUpdaters.emplace_back(component);
}

void Stage::RunStarts() {
    // A start hook may activate further components, which are then started in the next round.
    while (!_starting.empty()) {
        for (const Handle<Component>& component : std::exchange(_starting, {})) {
            if (!component || !component->_isRunning || std::exchange(component->_wasStarted, true)) continue;
            Guarded("a start hook", [&] { component->OnStart(); });
        }
    }
}

void Stage::RunHook(std::vector<Handle<Component>>& components, void (Component::*hook)()) {
    std::erase_if(components, [](const Handle<Component>& component) { return !component; });
    // By index and to a fixed end: a hook may create components, which then wait for the next frame.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up anew each time, because an earlier hook may have destroyed this component or
        // made the list grow and move.
        Component* component = components[i].get();
        if (component && component->_isRunning && component->_wasStarted) {
            Guarded("a frame hook", [&] { (component->*hook)(); });
        }
    }
}

void Stage::NotifyPause(bool paused) {
    for (Component* component : _root.ComponentsInTree()) {
        if (component->_isRunning) Guarded("a pause hook", [&] { component->OnAppPause(paused); });
    }
}

void Stage::EndFrame() {
    // Actions and destructors may queue more of either, so this repeats until both queues are
    // empty.
    while (!_atEndOfFrame.empty() || !_graveyard.empty()) {
        for (const Action& action : std::exchange(_atEndOfFrame, {})) Guarded("the end of a frame", action);
        std::exchange(_graveyard, {}).clear();
    }
}

}  // namespace Tessarune
