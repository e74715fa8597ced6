#pragma once

#include "engine/scene/SceneObject.h"

namespace Tessarune {

/// The objects that show one item of a recycling view, with quick access to their components. The view owns it and
/// binds it to one item after another, so whatever arrives late must check that it is still wanted.
class ViewsHolder : public Owner {
public:
    static constexpr int kNoItem = -1;

    Handle<SceneObject> root;
    int itemIndex = kNoItem;

    virtual ~ViewsHolder() = default;

    virtual void Init(const ObjectTemplate<UiRect>& itemTemplate, SceneObject& parent, int index, bool activate = true,
                      bool collectViews = true) {
        root = itemTemplate.Instantiate(parent, activate).object();
        itemIndex = index;
        if (collectViews) CollectViews();
    }

    virtual void CollectViews() {}

protected:
    /// Throws when the template has no such component at that path.
    template <class T>
    void Collect(std::string_view path, Handle<T>& view) const {
        const SceneObject* child = root->Find(path);
        view = child ? child->Get<T>() : nullptr;
        if (!view) throw std::logic_error(root->name() + " lacks its view at " + std::string(path));
    }
};

}  // namespace Tessarune
