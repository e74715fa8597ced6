/*
 * Moves the highlight along the type tabs by deselecting them all, waiting 0.25 seconds and then
 * selecting the tab of the requested type. A new request stops the one still waiting.
 */
#include "coloring/palettes/SwitchTypePaletteManager.h"

#include "coloring/palettes/TypePaletteButton.h"
#include "core/utils/DeviceUtils.h"
#include "engine/tween/Motion.h"

namespace Tessarune::Coloring {

std::array<Handle<TypePaletteButton>, 5> SwitchTypePaletteManager::Tabs() const {
    return {myColorsTypeButton, baseTypeButton, gradientTypeButton, artTypeButton, textureTypeButton};
}

void SwitchTypePaletteManager::SwitchTypeButton(PaletteType type) {
    _switching.Stop();
    _switching = StartRoutine(SwitchTypeButtonCo(type));
}

Routine SwitchTypePaletteManager::SwitchTypeButtonCo(PaletteType type) {
    DeselectAllTypeButtons();
    co_await Seconds(timeToSwitch);

    for (const auto& tab : Tabs()) {
        if (tab->type == type) tab->Select();
    }
    if (type == PaletteType::MyColors) GrowRow(TypePaletteButton::kMyColorsPhoneWidth);
}

void SwitchTypePaletteManager::DeselectAllTypeButtons() {
    for (const auto& tab : Tabs()) tab->Deselect();
    GrowRow(0);
}

void SwitchTypePaletteManager::GrowRow(float extraWidth) {
    if (DeviceUtils::IsTablet()) return;
    KillTweens(*content);
    // The extra width is a target, not an addition to the present size, so the GrowRow(0) at the
    // start of each switch takes back the room made for My colors.
    TweenSizeDelta(*content, {extraWidth, 0}, timeToSwitch);
}

}  // namespace Tessarune::Coloring
