#include "coloring/ui/BackButton.h"

#include "coloring/GeneralColoringManager.h"
#include "core/GameManager.h"
#include "core/ads/AdsManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/ui/CommonUiManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"

namespace Tessarune::Coloring {

void BackButton::OnBackButtonClick() {
    if (coloringManager) {
        coloringManager->StopReproduceColoring();
        if (const std::optional<FileError> failure = coloringManager->SaveCurrentData(); failure && notSavedDialog) {
            PlayClickSound();
            if (notSavedText) {
                notSavedText->SetText(
                    Translate(failure->IsNoRoom() ? "Dialogs/NotSaved/Text" : "Dialogs/NotSaved/NotWritable"));
            }
            GameManager::Instance->uiManager->HideDialogs();
            notSavedDialog->ShowDialog();
            return;
        }
        onBackButtonClickOnColoring();
    }
    Leave();
}

void BackButton::LeaveWithoutSaving() {
    if (notSavedDialog) notSavedDialog->CloseDialogInstantly();
    onBackButtonClickOnColoring();
    Leave();
}

void BackButton::Leave() {
    PlayClickSound();

    GameManager& game = *GameManager::Instance;
    game.uiManager->HideDialogs();
    const bool withAd = game.adsManager() && game.adsManager()->CanShowInterstitialAd();
    const Action loadMenu = game.Bind([&game] { game.LoadMenuScene(); });
    const Action showAd = game.Bind([&game, loadMenu] { game.adsManager()->ShowInterstitial(loadMenu); });
    game.uiManager->AnimateTransitionAndDoAction(withAd, withAd ? showAd : loadMenu);
}

}  // namespace Tessarune::Coloring
