/*
 * Shows and hides a modal window by switching its object, and tells GameSessionData which dialog
 * is active. The closing methods end in CloseDialogInstantly, either directly or through a short
 * delayed routine. _isActive and the object's own state can differ: CloseDialog clears the flag at
 * once, while the object stays on screen until the delay has passed.
 */
#include "core/dialogs/DialogManager.h"

#include "core/audio/SoundsVibroManager.h"
#include "core/session/GameSessionData.h"

namespace Tessarune::Dialogs {
namespace {

constexpr float kDimAlpha = 0.5f;
constexpr float kDimSeconds = 0.25f;
constexpr double kHideDelay = 0.05;

}  // namespace

void DialogManager::OnCreated() {
    // Kept because showing the dialog changes the image's alpha, and closing puts the whole colour
    // back.
    if (backImage) _initColor = backImage->color();
}

void DialogManager::ShowDialog() {
    // Left running, the hide would take this showing away with it.
    if (_pendingHide.IsRunning()) CloseDialogInstantly();
    _isActive = true;
    if (object().IsActiveInScene()) return;

    object().SetActive(true);
    GameSessionData::SetActiveDialog(object());
    if (!backImage) return;
    KillTweens(*backImage);
    backImage->SetAlpha(0);
    TweenAlpha(*backImage, kDimAlpha, kDimSeconds);
}

void DialogManager::CloseDialog() {
    _isActive = false;
    if (!object().IsActiveInScene()) return;
    PlayClick();
    HideDialog();
}

void DialogManager::HideDialog() {
    // A second request during the delay is ignored, so the first one keeps its time.
    if (object().IsActiveInScene() && !_pendingHide.IsRunning()) _pendingHide = StartRoutine(HideAfterDelay());
}

Routine DialogManager::HideAfterDelay() {
    co_await Seconds(kHideDelay);  // lets the pressed state show before the dialog goes
    CloseDialogInstantly();
}

void DialogManager::CloseDialogInstantly() {
    _isActive = false;
    if (!object().IsActiveInScene()) return;

    object().SetActive(false);
    GameSessionData::ClearActiveDialog(object());
    if (!backImage) return;
    KillTweens(*backImage);
    backImage->SetColor(_initColor);
}

void DialogManager::OnRightButtonCLick() {
    PlayClick();
    OnRightButtonClickWithoutSound();
}

void DialogManager::OnRightButtonClickDontHide() {
    PlayClick();
    onRightButtonClick();
}

void DialogManager::OnRightButtonClickWithoutSound() {
    // The listeners run first; if one of them closes the dialog at once, HideDialog finds the
    // object inactive and does nothing.
    onRightButtonClick();
    HideDialog();
}

void DialogManager::PlayClick() {
    PlayClickSound();
}

}  // namespace Tessarune::Dialogs
