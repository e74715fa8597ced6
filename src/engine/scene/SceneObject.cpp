/*
 * Keeps the scene tree: who owns whom, what is active, how objects die and where they are.
 * SetActive, SetParent and DestroyNow all go through FollowActivity, which settles the flags of
 * the subtree before it tells the affected components. Placement is stored relative to the parent,
 * or follows from the UiRect if there is one, and world values are worked out by walking up the
 * parents on each call. Changes are counted for the UI or the world, depending on the rectangle.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Changes.h"
#include "engine/base/Strings.h"
#include "engine/scene/Stage.h"

namespace Tessarune {
namespace {

void CollectComponents(const SceneObject& object, std::vector<Component*>& all) {
    for (const auto& component : object.components()) all.push_back(component.get());
    for (int i = 0; i < object.ChildCount(); ++i) CollectComponents(object.Child(i), all);
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent) : _name(std::move(name)), _parent(parent) {}

SceneObject& SceneObject::AddChild(std::string name, bool active) {
    SceneObject& child = *_children.emplace_back(std::make_unique<SceneObject>(std::move(name), this));
    child._isActive = active;
    // Set directly, as a new child has no components to tell. It has to come before rect(),
    // because attaching the rectangle already acts on the activity.
    child._isActiveInScene = active && _isActiveInScene;
    if (_rect) child.rect();
    return child;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

// For "a/b" the first child named "a" is asked to find "b". With duplicate names the first match
// decides, even if the rest of the path is missing below it.
SceneObject* SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject& parent, bool keepWorldPosition) {
    // The root has no parent to leave, and an object counts as within itself, so this also rejects
    // moves that would make a cycle.
    if (_isDying || !_parent || parent.IsWithin(*this)) throw std::logic_error("Cannot move " + _name + " there");
    // Read before Detach, since it depends on the old parents.
    const Vec3 place = position();
    parent._children.push_back(Detach());
    _parent = &parent;
    if (keepWorldPosition) SetPosition(place);
    FollowActivity();
}

int SceneObject::SiblingIndex() const {
    for (int i = 0; _parent && i < _parent->ChildCount(); ++i) {
        if (&_parent->Child(i) == this) return i;
    }
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    SceneObject& parent = *_parent;
    index = std::clamp(index, 0, parent.ChildCount() - 1);
    if (index == SiblingIndex()) return;
    // Detach clears _parent, hence the reference taken above. The list is now one shorter, so the
    // clamped index is at most its end: moving A of A, B, C to 2 leaves B, C and then gives B, C,
    // A.
    auto self = Detach();
    parent._children.insert(parent._children.begin() + index, std::move(self));
    _parent = &parent;
}

// The returned pointer is the sole owner of this object. The caller must store it and set _parent
// again, or hand it to the stage; dropping it deletes the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    NoteChange();
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void SceneObject::SetActive(bool active) {
    if (_isDying || std::exchange(_isActive, active) == active) return;
    NoteChange();
    // Without a rectangle this may be a whole scene, with canvases below it.
    if (!_rect) ++Changes::ui;
    FollowActivity();
}

void SceneObject::FollowActivity() {
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->FollowActivity();
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool active = _isActive && !_isDying && (!_parent || _parent->_isActiveInScene);
    // Descendants depend on this flag, so the walk ends where it stays the same. Activating an
    // object under an inactive parent changes _isActive but reaches no component.
    if (std::exchange(_isActiveInScene, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->UpdateActiveFlags(affected);
}

void SceneObject::Destroy() {
    GetStage().AtEndOfFrame(Bind([this] { DestroyNow(); }));
}

void SceneObject::DestroyNow() {
    // Set before FollowActivity, which then finds the whole subtree inactive. A repeated call,
    // perhaps from one of the hooks below, returns here.
    if (std::exchange(_isDying, true)) return;
    FollowActivity();
    const std::vector<Component*> components = ComponentsInTree();
    for (Component* component : components) component->_isDying = true;
    for (Component* component : components) component->RunDestroyHook();
    // Comes after the destroy hooks, which may still use handles into the tree. It also marks the
    // descendants as dying, so a later DestroyNow on one of them does nothing.
    EndLifeOfTree();
    if (!_rect) ++Changes::ui;
    if (_parent) GetStage().Bury(Detach());
}

void SceneObject::DestroyChildrenNow() {
    // Each call takes a child out of _children, so the loop needs the copy.
    for (SceneObject* child : Children()) child->DestroyNow();
}

void SceneObject::EndLifeOfTree() {
    _isDying = true;
    EndLife();
    for (const auto& component : _components) component->EndLife();
    for (const auto& child : _children) child->EndLifeOfTree();
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::FrameHooks hooks) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._hooks = hooks;
    // Needs _object, set above. A UiRect registers itself here, so the NoteChange that follows
    // already counts as a UI change.
    added.OnAttached();
    NoteChange();
    added.CreateIfDue();
    added.FollowActivity();
}

void SceneObject::RemoveComponent(Component& component) {
    component._isDying = true;
    component.FollowActivity();
    component.RunDestroyHook();
    NoteChange();
    // Frees the component at once, unlike a destroyed object, so the reference is dead afterwards.
    std::erase_if(_components, [&](const auto& owned) { return owned.get() == &component; });
}

std::vector<Component*> SceneObject::ComponentsInTree() const {
    std::vector<Component*> all;
    CollectComponents(*this, all);
    return all;
}

UiRect& SceneObject::rect() {
    if (!_rect) Add<UiRect>();
    return *_rect;
}

Vec3 SceneObject::localPosition() const {
    if (!_rect) return _localPosition;
    return {_rect->PivotIn(_rect->ParentBounds()), _localPosition.z};
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (_rect) {
        // The anchored position is measured from the anchor point. If that lies at x = -100, a
        // local x of -70 is stored as 30.
        const Vec2 anchorPoint = _rect->AnchorPointIn(_rect->ParentBounds());
        _rect->SetAnchoredPosition(Vec2(position) - anchorPoint);
        _localPosition.z = position.z;
    } else {
        Changes::Assign(Changes::world, _localPosition, position);
    }
}

Vec3 SceneObject::position() const {
    const Vec3 local = localPosition();
    if (!_parent) return local;
    return {_parent->LocalToWorld().Apply(Vec2(local)), _parent->position().z + local.z};
}

// Undoes position(): x and y go through the inverse of the parent's transform, while z is a plain
// sum. Under a parent at z 3, a world z of 5 becomes a local z of 2.
void SceneObject::SetPosition(Vec3 position) {
    if (_parent)
        position = {_parent->LocalToWorld().Inverse().Apply(Vec2(position)), position.z - _parent->position().z};
    SetLocalPosition(position);
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(_localScale, scale) != scale) NoteChange();
}

void SceneObject::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) NoteChange();
}

Affine SceneObject::LocalToWorld() const {
    const Affine local = LocalTransform();
    return _parent ? _parent->LocalToWorld() * local : local;
}

void SceneObject::NoteChange() const {
    ++(_rect ? Changes::ui : Changes::world);
}

}  // namespace Tessarune
