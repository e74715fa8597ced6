#pragma once

#include <cstdint>

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

namespace Tessarune {

class Painter;
class TextField;

/// Walks the canvases for the engine: input, layout and drawing.
class UiSystem {
public:
    /// The one being edited, if any.
    Handle<TextField> focusedField;

    void Register(Canvas& canvas);

    void HandleInput();
    /// Does nothing unless the UI changed since the last time.
    void UpdateLayout();
    void Paint(Painter& painter) const;
    SceneObject* HitTest(Vec2 screenPoint) const;

private:
    std::vector<Canvas*> ActiveCanvasesBackToFront() const;

    std::vector<Handle<Canvas>> _canvases;
    PointerRouter _router;
    std::uint64_t _laidOut = 0;
};

UiSystem& GetUiSystem();

}  // namespace Tessarune
