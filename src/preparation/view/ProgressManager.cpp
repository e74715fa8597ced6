/*
 * Draws a bar's fill and percentage and decides when the bar disappears. Setting and animating
 * both end in Show, which also records the amount, so a new animation starts from what is on
 * screen. A bar animated to the full amount ignores Deselect and is hidden when its tween
 * completes.
 */
#include "preparation/view/ProgressManager.h"

#include <fmt/core.h>

#include "engine/scene/SceneObject.h"

namespace Tessarune::Preparation {
namespace {

constexpr float kAnimationSeconds = 0.5f;

// The tolerance accepts an amount that rounding has left just beside 1.
bool IsComplete(float amount) {
    constexpr float kTolerance = 1e-4f;
    return std::abs(amount - 1) <= kTolerance;
}

}  // namespace

void ProgressManager::SetProgress(float amount) {
    _tweener.Kill();
    Show(amount);
}

void ProgressManager::AnimateProgress(float amount) {
    // Decided from the target before the tween starts, so a deselection during the animation
    // already obeys it.
    _shouldDeselect = !IsComplete(amount);
    _tweener.Kill();
    _tweener = Tween::To(
        *this, [this] { return _currentAmount; }, [this](float value) { Show(value); }, amount, kAnimationSeconds);
    _tweener.OnComplete([this] {
        if (IsComplete(_currentAmount)) Hide();
    });
}

void ProgressManager::Deselect() {
    if (_shouldDeselect) Hide();
}

void ProgressManager::Show(float amount) {
    _currentAmount = amount;
    progressImage->SetFillAmount(amount);
    // Rounded down, so 0.999 still reads 99 %.
    progressText->SetText(fmt::format("{} %", static_cast<int>(std::floor(100 * amount))));
}

void ProgressManager::Hide() {
    canvasGroup->SetAlpha(0);
    object().SetActive(false);
}

void ColorProgressManager::SetSelected() {
    object().SetAsFirstSibling();
    object().SetActive(true);
    canvasGroup->SetAlpha(1);
    _isSelected = true;
}

void ColorProgressManager::SetDeselected() {
    // Only the bar that was selected reacts.
    if (std::exchange(_isSelected, false)) Deselect();
}

}  // namespace Tessarune::Preparation
