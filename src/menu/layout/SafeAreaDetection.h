#pragma once

#include "engine/base/Screen.h"
#include "engine/scene/Component.h"

namespace Tessarune::Menu {

/// Some devices report their safe area only after the first frames. This announces the first change and then
/// removes itself.
class SafeAreaDetection : public Component {
public:
    static inline Event<> OnSafeAreaChanged;

    void OnCreated() override { _safeArea = GetScreen().safeArea(); }

    void OnUpdate() override {
        if (GetScreen().safeArea() == _safeArea) return;
        _safeArea = GetScreen().safeArea();
        OnSafeAreaChanged();
        Remove();
    }

private:
    Rect _safeArea;
};

}  // namespace Tessarune::Menu
