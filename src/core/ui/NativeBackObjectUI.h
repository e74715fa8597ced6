#pragma once

#include "core/ui/UIObjectType.h"
#include "engine/scene/Component.h"

namespace Tessarune::Core {

/// Marks an object that the back key can close: it is on the back-key stack while it is enabled. The marker carries
/// the way to close its object, so the stack need not know the scenes' classes.
class NativeBackObjectUI : public Component {
public:
    explicit NativeBackObjectUI(UIObjectType type, Action closeAction = {})
        : objectType(type), onBack(std::move(closeAction)) {}

    UIObjectType objectType;
    /// Left empty, the key calls CloseDialog of the dialog on this object or above it.
    Action onBack;
    /// While this answers false, the key does nothing. Left empty, the object can always be closed.
    std::function<bool()> canClose;

    /// False when there is no way to close the object.
    bool Close() const;

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Tessarune::Core
