#pragma once

#include "engine/base/Screen.h"
#include "engine/ui/Canvas.h"

namespace Tessarune::Core {

/// Measures the canvas on its object in canvas units. The scene builder that makes the canvas has already chosen how it
/// scales (Widgets::AddCanvas: by width on a phone, by height on a tablet); this only reads it, so that the canvas is
/// scaled in one place.
class DeviceCanvasScaler : public Component {
public:
    float canvasReferenceWidth() const { return canvas().referenceResolution().x; }
    float canvasReferenceHeight() const { return canvas().referenceResolution().y; }

    float GetCanvasWidth() const;
    float GetCanvasHeight() const;
    Vec2 GetCanvasSize() const { return {GetCanvasWidth(), GetCanvasHeight()}; }

private:
    Canvas& canvas() const { return *object().Get<Canvas>(); }
};

}  // namespace Tessarune::Core
