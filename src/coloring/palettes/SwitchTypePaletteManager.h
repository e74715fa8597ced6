#pragma once

#include <array>

#include "coloring/palettes/Palettes.h"
#include "engine/scene/Component.h"

namespace Tessarune::Coloring {

class TypePaletteButton;

/// The row of five type tabs: it moves the highlight from one to another. Lives as long as the scene.
class SwitchTypePaletteManager : public Component {
public:
    static constexpr float timeToSwitch = 0.25f;

    Handle<TypePaletteButton> myColorsTypeButton;
    Handle<TypePaletteButton> baseTypeButton;
    Handle<TypePaletteButton> gradientTypeButton;
    Handle<TypePaletteButton> artTypeButton;
    Handle<TypePaletteButton> textureTypeButton;
    /// The row. On a phone it grows to make room for the My colors label.
    Handle<UiRect> content;

    void SwitchTypeButton(PaletteType type);
    void DeselectAllTypeButtons();

private:
    Routine SwitchTypeButtonCo(PaletteType type);
    std::array<Handle<TypePaletteButton>, 5> Tabs() const;
    void GrowRow(float extraWidth);

    RoutineHandle _switching;
};

}  // namespace Tessarune::Coloring
