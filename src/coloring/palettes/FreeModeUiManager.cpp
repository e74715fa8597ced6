/*
 * Shows or hides the free mode controls through one CanvasGroup, hands the palette its callback
 * and starting colour id, and sets the undo button from the preservation data.
 */
#include "coloring/palettes/FreeModeUiManager.h"

#include "coloring/palettes/FreeModePalette.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Tessarune::Coloring {

void FreeModeUiManager::SetVisible(bool visible) {
    // The state starts as false, so a HideUi before the first ShowUi changes nothing and raises no
    // event.
    if (std::exchange(_isActiveUi, visible) == visible) return;
    canvasGroup->SetAlpha(visible ? 1 : 0);
    canvasGroup->blocksInput = visible;
    onVisibleUiChanged(visible);
}

void FreeModeUiManager::Init(FillCallback onPaletteButtonClick) {
    palette->Init(std::move(onPaletteButtonClick));
}

GradientColor FreeModeUiManager::SetInitValue(int colorId, const FreeModePreservationData& data) {
    UpdateUndoRedo(data);
    return palette->SetInitValue(colorId);
}

void FreeModeUiManager::UpdateUndoRedo(const FreeModePreservationData& data) {
    if (undo) undo->SetInteractable(data.UndoReady());
    if (redo) redo->object().SetActive(false);
}

}  // namespace Tessarune::Coloring
