/*
 * Passes the palette's set-up and the current colour's progress on to the strip, and shows or
 * hides the panel around it.
 */
#include "preparation/view/ByNumbersUiManager.h"

namespace Tessarune::Preparation {

void ByNumbersUiManager::Init(const ByNumbersData& data, const ByNumbersPaletteColors& info,
                              NumbersScroll::ClickCallback onPaletteButtonClick) {
    numbersScroll->Init(data, info, std::move(onPaletteButtonClick));
}

void ByNumbersUiManager::SetProgress(const ByNumbersData& data) {
    numbersScroll->SetPaletteProgress(data.currentColorId, data.currentProgress());
}

void ByNumbersUiManager::AnimateProgress(const ByNumbersData& data) {
    numbersScroll->AnimatePaletteProgress(data.currentColorId, data.currentProgress());
}

void ByNumbersUiManager::SetShown(bool shown) {
    // Repeating the present state leaves the canvas group untouched.
    if (std::exchange(isActiveUi, shown) == shown) return;
    canvasGroup->SetAlpha(shown ? 1 : 0);
    // Changes together with the alpha, so that the invisible panel does not go on blocking input.
    canvasGroup->blocksInput = shown;
}

}  // namespace Tessarune::Preparation
