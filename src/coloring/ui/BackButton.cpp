/*
 * Saves the picture before the scene is left and asks the player when that fails. The way out is
 * passed along as an action: LeaveOnceSaved runs it at once or parks it in _pendingLeave through
 * Ask, and LeaveWithoutSaving takes it from there. MayCloseWindow follows the same path with
 * quitting as the action.
 */
#include "coloring/ui/BackButton.h"

#include "coloring/GeneralColoringManager.h"
#include "core/GameManager.h"
#include "core/ads/AdsManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/ui/CommonUiManager.h"
#include "engine/base/Application.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"

namespace Tessarune::Coloring {

void BackButton::OnBackButtonClick() {
    if (!coloringManager) return Leave();
    coloringManager->StopReproduceColoring();
    LeaveOnceSaved(Bind([this] {
        onBackButtonClickOnColoring();
        Leave();
    }));
}

void BackButton::LeaveOnceSaved(Action leave) {
    const std::optional<FileError> failure = coloringManager ? coloringManager->SaveCurrentData() : std::nullopt;
    if (!failure || !notSavedDialog) return leave();
    // Leave plays the click itself, but here it has not run yet.
    PlayClickSound();
    Ask(*failure, std::move(leave));
}

bool BackButton::MayCloseWindow() {
    // The flag alone is not enough: it stays set when the question is dismissed without leaving,
    // and the next request must then save and ask again.
    if (_isAskingOnClose && notSavedDialog && notSavedDialog->isActive()) return true;
    _isAskingOnClose = false;
    const std::optional<FileError> failure = coloringManager ? coloringManager->SaveCurrentData() : std::nullopt;
    if (!failure || !notSavedDialog) return true;
    Ask(*failure, [] { GetApplication().Quit(); });
    _isAskingOnClose = true;
    return false;
}

void BackButton::Ask(const FileError& failure, Action leave) {
    if (notSavedText) {
        notSavedText->SetText(Translate(failure.IsNoRoom() ? "Dialogs/NotSaved/Text" : "Dialogs/NotSaved/NotWritable"));
    }
    _pendingLeave = std::move(leave);
    GameManager::Instance->uiManager->HideDialogs();
    notSavedDialog->ShowDialog();
}

void BackButton::LeaveWithoutSaving() {
    // Taking the action out empties the slot, so a second tap finds nothing to run.
    const Action leave = std::exchange(_pendingLeave, {});
    // The question is shared by every way out; only the one that asked goes on.
    if (!leave) return;
    _isAskingOnClose = false;
    if (notSavedDialog) notSavedDialog->CloseDialogInstantly();
    leave();
}

void BackButton::Leave() {
    PlayClickSound();

    GameManager& game = *GameManager::Instance;
    game.uiManager->HideDialogs();
    // Decided once, so the transition and the action it runs agree on whether an ad comes.
    const bool withAd = game.adsManager() && game.adsManager()->CanShowInterstitialAd();
    // Bound to the game manager, since this button belongs to the scene being left.
    const Action loadMenu = game.Bind([&game] { game.LoadMenuScene(); });
    const Action showAd = game.Bind([&game, loadMenu] { game.adsManager()->ShowInterstitial(loadMenu); });
    game.uiManager->AnimateTransitionAndDoAction(withAd, withAd ? showAd : loadMenu);
}

}  // namespace Tessarune::Coloring
