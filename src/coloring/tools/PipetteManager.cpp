/*
 * Keeps the pipette's on/off state and carries out a pick. The button and the selector both switch
 * it through SetPipetteState, while DoPipette passes the picked fill to the free mode's data, the
 * My colors page and the colour wheel. Init must come before the first pick, because DoPipette
 * reads the mode.
 */
#include "coloring/tools/PipetteManager.h"

#include "coloring/ColoringFreeModeManager.h"
#include "coloring/tools/ColorCircleManager.h"
#include "coloring/tools/ColorSelectorManager.h"
#include "coloring/tools/PipetteSelector.h"
#include "coloring/tools/PipetteTool.h"
#include "engine/base/Clock.h"

namespace Tessarune::Coloring {

void PipetteManager::Init(ColoringFreeModeManager& freeMode, std::function<void(bool)> onPipetteToggled,
                          FillCallback onPipettedColorClick) {
    _freeMode = freeMode;
    _onPipetteToggled = std::move(onPipetteToggled);
    _onPipettedColorClick = std::move(onPipettedColorClick);
}

bool PipetteManager::OwnsTouch() const {
    return _isPipetteActive || _pickedAt == GameTime();
}

void PipetteManager::SetPipetteState(bool state) {
    // The new state is stored before the selector hears of it, and a repeated state goes no
    // further.
    if (std::exchange(_isPipetteActive, state) != state && pipetteSelector) pipetteSelector->SetActiveState(state);
}

void PipetteManager::OnPipetteButtonClick() {
    SetPipetteState(!_isPipetteActive);
    if (_onPipetteToggled) _onPipetteToggled(_isPipetteActive);
}

void PipetteManager::DoPipette(GradientColor fill) {
    // Stamped before the pipette goes off below, so OwnsTouch stays true without a gap.
    _pickedAt = GameTime();
    _freeMode->Data.value().CurrentGradient = fill;
    if (pipette) pipette->AddColorAndSwitchToMyColorsPalette(fill, _onPipettedColorClick);
    SetPipetteState(false);

    const Handle<ColorSelectorManager>& selector = _freeMode->selectorManager;
    if (selector && selector->circleManager) selector->circleManager->SetColor(fill.firstColor);
}

}  // namespace Tessarune::Coloring
