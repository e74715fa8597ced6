#pragma once

#include "engine/base/Screen.h"
#include "engine/ui/Canvas.h"

namespace Tessarune::Core {

/// Scales the canvas on its object by width on a phone, and by `whMatch` on a tablet.
class DeviceCanvasScaler : public Component {
public:
    /// From 0, the width, to 1, the height.
    float whMatch = 1;

    float canvasReferenceWidth() const { return canvas().referenceResolution().x; }
    float canvasReferenceHeight() const { return canvas().referenceResolution().y; }

    float GetCanvasWidth() const;
    float GetCanvasHeight() const;
    Vec2 GetCanvasSize() const { return {GetCanvasWidth(), GetCanvasHeight()}; }

    /// At creation, so that every start hook of the scene measures the final canvas.
    void OnCreated() override;

private:
    Canvas& canvas() const { return *object().Get<Canvas>(); }
};

}  // namespace Tessarune::Core
