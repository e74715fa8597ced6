#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/UiRect.h"

namespace Tessarune {

/// A node of the scene tree. It owns its children and components; every other reference to it is a Handle.
/// Positions are y up. Under a canvas, world positions are screen pixels.
class SceneObject : public Owner {
public:
    SceneObject(std::string name, SceneObject* parent);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The tree

    SceneObject& AddChild(std::string name, bool active = true);
    SceneObject* parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }

    /// A copy, so the tree may be changed while walking it. Destroyed objects stay in memory until the frame ends.
    std::vector<SceneObject*> Children() const;

    /// A descendant by child names joined with "/".
    SceneObject* Find(std::string_view path) const;
    bool IsWithin(const SceneObject& ancestor) const;

    /// Becomes the last child. Keeps its local placement unless told to keep its place in the world.
    void SetParent(SceneObject& parent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    /// Later siblings are drawn over earlier ones. The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }

    // Life

    bool IsActive() const { return _isActive; }
    /// Active, and so are all its ancestors.
    bool IsActiveInScene() const { return _isActiveInScene; }
    void SetActive(bool active);

    /// At the end of the frame.
    void Destroy();
    /// Runs the hooks, leaves the tree and empties its handles at once. Its memory lasts to the end of the frame, so
    /// a component may call this on its own object and return normally.
    void DestroyNow();
    void DestroyChildrenNow();

    // Components

    /// On an active object the creation and enable hooks run before this returns; to wire a component first, build
    /// its object inactive (see ObjectTemplate).
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        // An override changes the type of the member pointer, or hides it when it is not public.
        using Inherited = void (Component::*)();
        Attach(std::move(component), {.start = !requires(Inherited hook) { hook = &T::OnStart;
    }
    , .fixedStep = !requires(Inherited hook) { hook = &T::OnFixedStep; }, .update = !requires(Inherited hook) {
        hook = &T::OnUpdate;
    }, .lateUpdate = !requires(Inherited hook) { hook = &T::OnLateUpdate; }});
return added;
}  // namespace Tessarune

/// The first component of a class or interface, or null.
template <class T>
T* Get() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

/// On this object or the nearest ancestor.
template <class T>
T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
}

/// On this object or the first descendant, depth first.
template <class T>
T* GetInChildren(bool activeOnly = false) const {
    if (activeOnly && !_isActiveInScene) return nullptr;
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>(activeOnly);
    return found;
}

const std::vector<std::unique_ptr<Component>>& components() const {
    return _components;
}

/// Those of this object and all its descendants, parents first.
std::vector<Component*> ComponentsInTree() const;

// Placement

/// The UI rectangle, added on first use. With one, the local x and y follow from its anchors.
UiRect& rect();
UiRect* FindRect() const {
    return _rect;
}

Vec3 localPosition() const;
void SetLocalPosition(Vec3 position);
/// Keeps z.
void SetLocalXY(Vec2 position) {
    SetLocalPosition({position, _localPosition.z});
}
Vec3 position() const;
void SetPosition(Vec3 position);

Vec2 localScale() const {
    return _localScale;
}
void SetLocalScale(Vec2 scale);
void SetLocalScale(float scale) {
    SetLocalScale({scale, scale});
}

/// Degrees, anticlockwise.
float rotation() const {
    return _rotation;
}
void SetRotation(float degrees);

/// From this object's space to its parent's.
Affine LocalTransform() const {
    return Affine::From(Vec2(localPosition()), _localScale, _rotation);
}
Affine LocalToWorld() const;

/// Counts a change in the UI if this object has a rectangle, else in the world.
void NoteChange() const;

private:
friend class Component;
friend class Stage;
friend class UiRect;

void Attach(std::unique_ptr<Component> component, Component::FrameHooks hooks);
void RemoveComponent(Component& component);
void FollowActivity();
void UpdateActiveFlags(std::vector<Component*>& affected);
void EndLifeOfTree();
std::unique_ptr<SceneObject> Detach();

std::string _name;
SceneObject* _parent;
std::vector<std::unique_ptr<Component>> _components;
std::vector<std::unique_ptr<SceneObject>> _children;
UiRect* _rect = nullptr;
Vec3 _localPosition{0, 0, 0};
Vec2 _localScale{1, 1};
float _rotation = 0;
bool _isActive = true;
bool _isActiveInScene = true;
bool _isDying = false;
}
;

/// A recipe for objects made while a scene runs: cells, pages, buttons. Scenes write it and components use it, so
/// layout stays out of the components. `build` fills a new, still inactive object and returns its main component.
template <class T>
struct ObjectTemplate {
    std::string name;
    std::function<T&(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }

    T& Instantiate(SceneObject& parent, bool active = true) const {
        SceneObject& object = parent.AddChild(name, false);
        T& result = build(object);
        object.SetActive(active);
        return result;
    }
};

}  // namespace Tessarune
