/*
 * Looks up the current scene when shown, picks the question by it, and on a yes either quits the
 * application or hands over to the scene's own back button. The choice is kept in
 * _isColoringScene, so the answer matches the text that was shown.
 */
#include "core/dialogs/ExitDialog.h"

#include "core/GameManager.h"
#include "core/ui/SceneExit.h"
#include "engine/scene/Stage.h"
#include "engine/text/Localization.h"

namespace Tessarune::Dialogs {

void ExitDialog::ShowDialog() {
    _isColoringScene = GameManager::Instance->config.currentSceneId == GameConfig::kColoringSceneId;
    mainText->SetText(Translate(_isColoringScene ? "Dialogs/Exit/ExitColoringText" : "Dialogs/Exit/ExitAppText"));
    DialogManager::ShowDialog();
}

void ExitDialog::OnYesClick() {
    PlayClick();
    CloseDialog();
    // With no active SceneExit in the colouring scene, the dialog closes and nothing else happens.
    if (!_isColoringScene) {
        GetApplication().Quit();
    } else if (SceneExit* backButton = GetStage().FindActive<SceneExit>()) {
        backButton->OnBackButtonClick();
    }
}

}  // namespace Tessarune::Dialogs
