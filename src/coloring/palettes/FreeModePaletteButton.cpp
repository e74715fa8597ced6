/*
 * Reports the fill of a swatch when it is clicked, then marks the swatch as selected. Init has to
 * run first, because it finds the Button that the click, pipette and selection code all use. A new
 * fill is drawn either as a plain texture or through a coloured material, and on a selected swatch
 * it runs the click listeners again.
 */
#include "coloring/palettes/FreeModePaletteButton.h"

#include "engine/tween/Motion.h"

namespace Tessarune::Coloring {
namespace {

const PropertyId kColorFrom = ShaderProperty("_ColorFrom");
const PropertyId kColorTo = ShaderProperty("_ColorTo");
constexpr float kDotSeconds = 0.2f;

}  // namespace

void FreeModePaletteButton::Init(ClickHandler onClick) {
    _button = object().Get<Button>();
    _button->onClick.Add(*this, [this, onClick = std::move(onClick)] {
        onClick(_color, _paletteId, _colorId, _type);
        SetSelectedState(true);
    });
}

void FreeModePaletteButton::InitPipetteColor(FillCallback onClick) {
    _button->onClick.Clear();
    _button->onClick.Add(*this, [this, onClick = std::move(onClick)] {
        if (onClick) onClick(_color);
        SetSelectedState(true);
    });
}

void FreeModePaletteButton::SetButtonId(int paletteId, int colorId) {
    _paletteId = paletteId;
    _colorId = colorId;
}

void FreeModePaletteButton::SetNewColor(GradientColor fill) {
    if (_type == PaletteType::Texture || (_type == PaletteType::MyColors && fill.isTexture())) {
        colorImage->SetMaterial(nullptr).SetTexture(fill.texturePreview);
    } else {
        // A texture fill leaves the image without a material, so the next two-colour fill clones a
        // new one; later ones recolour that clone.
        if (!colorImage->material()) colorImage->SetMaterial(templateMaterial->Clone()).SetTexture(nullptr);
        colorImage->material()->SetColor(kColorFrom, fill.firstColor);
        colorImage->material()->SetColor(kColorTo, fill.secondColor);
    }
    // Stored before the click, because the listeners read _color.
    _color = std::move(fill);
    if (_isSelected) Click();
}

void FreeModePaletteButton::SetSelectedState(bool state) {
    if (state == _isSelected || !_button->IsInteractable()) return;
    _isSelected = state;
    KillTweens(*centerCircle);
    TweenScale(centerCircle->object(), state ? 1.0f : 0.0f, kDotSeconds);
}

}  // namespace Tessarune::Coloring
