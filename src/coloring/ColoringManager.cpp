/*
 * Gives colouring modes their link to the scene's root: it makes a mode current, ends a level and
 * fetches scene parts. SetManager must run first, because the getters go through Manager without a
 * test.
 */
#include "coloring/ColoringManager.h"

#include "coloring/GeneralColoringManager.h"
#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"

namespace Tessarune::Coloring {

void ColoringManager::SetManager(GeneralColoringManager& manager) {
    Manager = manager;
}

void ColoringManager::SetModeState(bool state) {
    if (state) Manager->SetCurrentManager(*this);
}

// The root starts the finish screen before the save. A failed save does not hold up the finish, as
// the work stays in memory for a later one.
void ColoringManager::FinishLevel() {
    GameManager::Instance->soundVibroManager->PlayWin();
    Manager->FinishLevel();
    SaveCurrentProgress();
}

const VectorPicture* ColoringManager::asset() const {
    return Manager->asset();
}

VectorRenderer* ColoringManager::svgRenderer() const {
    return Manager->svgRenderer();
}

SplashesPool* ColoringManager::splashes() const {
    return Manager->splashes.get();
}

CustomTouchCamera* ColoringManager::touchCamera() const {
    return Manager->touchCamera.get();
}

SVGLayersColorsModifier* ColoringManager::colorsModifier() const {
    return Manager->ColorsModifier();
}

PreviewManager* ColoringManager::previewManager() const {
    return Manager->previewManager.get();
}

ColoringSurroundManager* ColoringManager::surroundManager() const {
    return Manager->surroundManager.get();
}

}  // namespace Tessarune::Coloring
