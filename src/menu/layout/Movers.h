#pragma once

#include "engine/ui/Canvas.h"

/// Components that fit their rectangle to the device once, when the menu starts.
namespace Tessarune::Menu {

/// Moves its rectangle down from under the notch, once.
class SimpleNotchMover : public Component {
public:
    Handle<Canvas> canvas;

    virtual void MoveIfNeeded();

    void OnEnabled() override;
    void OnStart() override { MoveIfNeeded(); }
    void OnDisabled() override;

private:
    bool _alreadyMoved = false;
};

/// Moves its rectangle up on tablets. It minds the notch only if the safe area changes later.
class TabletWideMover : public SimpleNotchMover {
public:
    /// Pixels.
    float notchOffset = 100;

    void OnStart() override;
};

/// Shifts its rectangle sideways on tablets.
class SideMover : public Component {
public:
    bool needMoveLeftOnTabletWide = false;
    bool needMoveRightOnTabletWide = false;
    float xOffset = 0;

    void OnStart() override;
};

}  // namespace Tessarune::Menu
