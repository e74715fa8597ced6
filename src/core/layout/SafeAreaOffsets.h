#pragma once

#include "engine/ui/Canvas.h"

/// Small components that each adapt their rectangle to the screen's safe area once.
namespace Tessarune {

namespace Common {

/// Steps aside by half of what the safe area leaves out, or with `bottom` clears the system bar and the banner.
class SimpleNotchOffset : public Component {
public:
    /// The canvas's rectangle.
    Handle<UiRect> canvas;
    float offsetCoefficient = 1;
    bool bottom = false;

    void OnStart() override;
};

}  // namespace Common

namespace Coloring {

/// Moves down by the top inset.
class ToolsRectOffset : public Component {
public:
    Handle<Canvas> canvas;

    void OnStart() override;
};

}  // namespace Coloring

/// Keeps the finish screen's front group below the notch.
class FinishFrontGroup : public Component {
public:
    Handle<Canvas> canvas;

    void SetTopOffset();
};

/// Raises its top edge by the bottom inset.
class BottomSafeArea : public Component {
public:
    /// The canvas's rectangle.
    Handle<UiRect> canvas;

    void OnStart() override;
};

}  // namespace Tessarune
