#pragma once

#include "coloring/palettes/Palettes.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Coloring {

/// One swatch of a palette page, beside a Button on the same object. It shows its fill, marks the selection with a
/// dot, and lives as long as the scene.
class FreeModePaletteButton : public Component, public PressHandler {
public:
    using ClickHandler = std::function<void(const GradientColor& fill, int pageId, int colorId, PaletteType type)>;

    /// Copied for the two-colour look, which is set through "_ColorFrom" and "_ColorTo".
    MaterialPtr templateMaterial;
    Handle<UiImage> colorImage;
    Handle<UiRect> centerCircle;

    Event<> OnTouchButton;
    Event<> OnReleaseButton;

    void Init(ClickHandler onClick);
    /// Replaces every click listener.
    void InitPipetteColor(FillCallback onClick);

    int colorId() const { return _colorId; }
    void SetButtonId(int paletteId, int colorId);
    PaletteType type() const { return _type; }
    void SetButtonType(PaletteType type) { _type = type; }

    const GradientColor& color() const { return _color; }
    /// A selected button then clicks itself, so the current fill follows.
    void SetNewColor(GradientColor fill);

    bool IsSelected() const { return _isSelected; }
    /// Ignored while the button is not interactable.
    void SetSelectedState(bool state);
    void Click() { _button->onClick(); }

    void OnPointerDown(const Pointer&) override { OnTouchButton(); }
    void OnPointerUp(const Pointer&) override { OnReleaseButton(); }

private:
    Handle<Button> _button;
    GradientColor _color;
    PaletteType _type = PaletteType::None;
    int _paletteId = -1;
    int _colorId = -1;
    bool _isSelected = false;
};

/// A page of a palette: the two rows that hold its buttons.
class FreeModePaletteRaw : public Component {
public:
    Handle<UiRect> topRowPalette;
    Handle<UiRect> botRowPalette;
};

}  // namespace Tessarune::Coloring
