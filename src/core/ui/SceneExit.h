#pragma once

namespace Tessarune {

/// The component that leaves the colouring scene for the menu. The exit dialog looks for an active one.
class SceneExit {
public:
    virtual ~SceneExit() = default;

    virtual void OnBackButtonClick() = 0;
};

}  // namespace Tessarune
