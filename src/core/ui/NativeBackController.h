#pragma once

#include "core/ui/UIObjectType.h"
#include "engine/scene/Stage.h"

namespace Tessarune::Core {

/// Answers the back key: it closes what was opened last or, with nothing open, asks whether to leave. It lives on the
/// root object. It looks at the key late in the frame, so whatever lies over the game can take the press first.
/// Under the cover and the splash the key does nothing.
class NativeBackController : public Component {
public:
    /// The newest last.
    const std::vector<UIObjectType>& uiObjects() const { return _uiObjects; }

    void AddObject(UIObjectType obj) { _uiObjects.push_back(obj); }
    /// Removes the oldest entry of that kind.
    void RemoveObject(UIObjectType obj);
    UIObjectType GetLastObject() const { return _uiObjects.empty() ? UIObjectType::None : _uiObjects.back(); }
    void ClearObjects() { _uiObjects.clear(); }

    /// Handles one press; true when it was used.
    bool TryCloseObject();
    /// False when no object of that kind is shown.
    bool CloseObject(UIObjectType objType);
    /// False while the finish screen replays the colouring.
    bool CanCloseFinishScreen() const { return CanClose(UIObjectType::Finish); }

    template <class T>
    static bool TryFindActiveObject(T*& component) {
        component = GetStage().FindActive<T>();
        return component != nullptr;
    }

    void OnStart() override;
    void OnLateUpdate() override;

private:
    bool CanClose(UIObjectType objType) const;
    void ForgetUnloadedObjects();

    std::vector<UIObjectType> _uiObjects;
};

}  // namespace Tessarune::Core
