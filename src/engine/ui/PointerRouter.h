#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

namespace Tessarune {

/// Turns a frame's pointers and wheel into calls of the UI's handlers, by the rules in PointerHandlers.h.
class PointerRouter {
public:
    void Route(Input& input);

private:
    /// The pointer that the UI is following.
    struct Gesture {
        int pointerId = 0;
        Handle<SceneObject> hit;
        Handle<SceneObject> pressed;
        std::vector<Handle<Component>> pressHandlers;
        std::vector<Handle<Component>> dragHandlers;
        bool mayClick = true;
    };

    void Press(const Pointer& pointer, SceneObject& hit);
    void Move(const Pointer& pointer);
    void Release(const Pointer& pointer);
    void CancelClick();

    std::optional<Gesture> _gesture;
};

}  // namespace Tessarune
