#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Coloring {

/// Tints a slider of the colour wheel: the full end of its track, and its handle.
class ColorSlider : public Component {
public:
    static inline const PropertyId ColorFrom = ShaderProperty("_ColorFrom");

    /// Its material takes the colour as "_ColorFrom".
    Handle<UiImage> background;
    Handle<Slider> slider;

    void SetColor(Color color) {
        if (!_handleImage) _handleImage = slider->handle->object().Get<UiImage>();
        background->material()->SetColor(ColorFrom, color);
        _handleImage->SetColor(color);
    }

private:
    Handle<UiImage> _handleImage;
};

}  // namespace Tessarune::Coloring
