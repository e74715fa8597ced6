/*
 * Keeps the My colors page as a fixed row of buttons through which fills move. AddColor looks for
 * the fill first and adds it only when it is new, while AddColorAndSwitchToMyColorsPalette opens
 * the page, adds without looking and selects the first button. Both add through PushFront, which
 * makes entry 0 the current one.
 */
#include "coloring/tools/PipetteTool.h"

#include "coloring/palettes/FreeModePalette.h"
#include "coloring/palettes/FreeModePaletteButton.h"

namespace Tessarune::Coloring {
namespace {

bool HaveSameRgb(Color32 a, Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace

void PipetteTool::AddColor(const GradientColor& fill) {
    if (fill.isTexture()) return;
    for (const auto& button : freeModePalette->myPaletteColorsButtons()) {
        const GradientColor& known = button->color();
        // Both ends must match, so a gradient that shares one colour with a known fill is still
        // added.
        if (HaveSameRgb(known.firstColor, fill.firstColor) && HaveSameRgb(known.secondColor, fill.secondColor)) {
            return freeModePalette->SetCurrentMyColorId(button->colorId());
        }
    }
    PushFront(fill);
}

void PipetteTool::AddColorAndSwitchToMyColorsPalette(const GradientColor& fill, FillCallback onClick) {
    const auto buttons = freeModePalette->myPaletteColorsButtons();
    if (fill.isTexture() || buttons.empty()) return;

    freeModePalette->OnMyColorsPaletteClick();
    // A button left selected would keep its dot beside the new one.
    UnselectColors();
    // The first button must hold the fill before it is selected and its colour read back below.
    PushFront(fill);
    buttons.front()->InitPipetteColor(Bind([this, onClick = std::move(onClick)](const GradientColor& tapped) {
        // This takes the place of the palette's own handler, which keeps track of the entry that has the dot.
        freeModePalette->SetCurrentMyColorId(0);
        if (onClick) onClick(tapped);
    }));
    buttons.front()->SetSelectedState(true);
    freeModePalette->SetCurrentFill(buttons.front()->color());
}

void PipetteTool::PushFront(GradientColor fill) {
    const auto buttons = freeModePalette->myPaletteColorsButtons();
    if (buttons.empty()) return;
    // Runs from the end so that each colour is copied before it is overwritten: A, B, C with N
    // added becomes N, A, B, and C drops off.
    for (std::size_t i = buttons.size() - 1; i > 0; --i) buttons[i]->SetNewColor(buttons[i - 1]->color());
    buttons.front()->SetNewColor(std::move(fill));
    freeModePalette->SetCurrentMyColorId(0);
}

void PipetteTool::UnselectColors() {
    for (const auto& button : freeModePalette->myPaletteColorsButtons()) button->SetSelectedState(false);
}

}  // namespace Tessarune::Coloring
