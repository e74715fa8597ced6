/*
 * Finds the strip of a palette type and passes calls on to it. Changing the type is a timed
 * sequence: the active strip fades out, a wait as long as that fade follows, and then the new
 * strip fades in and becomes the active one. OnStart gives each strip its type, which the strip
 * later compares with the palette's current one.
 */
#include "coloring/palettes/SwitchSubtypePaletteManager.h"

#include "coloring/palettes/FreeModePalette.h"
#include "core/utils/DeviceUtils.h"

namespace Tessarune::Coloring {

void SwitchSubtypePaletteManager::OnStart() {
    for (const PaletteType type : kAssetPaletteTypes) SwitcherOf(type)->myType = type;
    if (DeviceUtils::IsTablet()) object().SetLocalScale({kTabletStretch, 1});
}

SubtypePaletteSwitcher* SwitchSubtypePaletteManager::SwitcherOf(PaletteType type) const {
    switch (type) {
        case PaletteType::Basic:
            return baseSwitcher.get();
        case PaletteType::Gradient:
            return gradientSwitcher.get();
        case PaletteType::Art:
            return artSwitcher.get();
        case PaletteType::Texture:
            return textureSwitcher.get();
        default:
            return nullptr;
    }
}

void SwitchSubtypePaletteManager::SwitchSubtypesPanel(PaletteType type, bool isRestoringCellsPosition) {
    // Without this, choosing Art and then Texture within 0.25 seconds would show both strips, one
    // after the other.
    _switching.Stop();
    _switching = StartRoutine(SwitchSubtypesPanelCo(type, isRestoringCellsPosition));
}

Routine SwitchSubtypePaletteManager::SwitchSubtypesPanelCo(PaletteType type, bool isRestoringCellsPosition) {
    HideCurrentPanel();
    co_await Seconds(timeToSwitch);
    ShowSubtypesPanel(type, isRestoringCellsPosition);
}

void SwitchSubtypePaletteManager::ShowSubtypesPanel(PaletteType type, bool isRestoringCellsPosition) {
    Forward(type, &SubtypePaletteSwitcher::ShowSubtypesPanel, isRestoringCellsPosition);
    // None keeps the previous type as the active one. MyColors is recorded although it has no
    // strip, so the next hide does nothing.
    if (type != PaletteType::None) _curTypeActive = type;
}

void SwitchSubtypePaletteManager::ShowPanel(bool show, float duration) {
    // Hiding cuts input before the fade, while showing allows it only when the fade is complete.
    if (!show) canvasGroup->blocksInput = false;
    KillTweens(*canvasGroup);
    TweenAlpha(*canvasGroup, show ? 1 : 0, duration).OnComplete([group = canvasGroup, show] {
        group->blocksInput = show;
    });
}

void SwitchSubtypePaletteManager::SwitchSelectedSubtypeCell(PaletteType type, bool isInstantly) {
    const int page = freeModePalette->GetCurrentPaletteIdByType(type);
    isInstantly ? SetCell(type, page) : GoToCell(type, page);
}

int SwitchSubtypePaletteManager::GetCellsCount(PaletteType type) const {
    const SubtypePaletteSwitcher* strip = SwitcherOf(type);
    return strip ? strip->GetCellsCount() : -1;
}

int SwitchSubtypePaletteManager::GetStartingCellId(PaletteType type) const {
    const SubtypePaletteSwitcher* strip = SwitcherOf(type);
    return strip ? strip->GetStartingCellId() : -1;
}

}  // namespace Tessarune::Coloring
