/*
 * Walks through the splash, the menu's cover and the shared dialogs, taking a screenshot of each.
 * The splash story holds the loading state by hand through a session flag, on a phone and on a
 * tablet. The dialog story runs once for each language: it opens one dialog after another and
 * hands each to a helper that takes whatever dialog is active, pictures it, taps a button and
 * checks that it closed. A dialog must therefore be active before the helper is called, and closed
 * before the next one opens.
 */
#include "core/GameManager.h"
#include "core/dialogs/DownloadingBundleDialog.h"
#include "core/dialogs/RewardedVideoClosedDialog.h"
#include "core/dialogs/RewardedVideoNotLoaded.h"
#include "core/dialogs/StorageNoticeDialog.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "core/ui/CommonUiManager.h"
#include "scenes/CommonDialogs.h"
#include "support/Player.h"

namespace Tessarune {
namespace {

CommonUiManager& Ui() {
    return *GameManager::Instance->uiManager;
}

TEST_F(PlayerStory, TheSplashGreetsAndSaysWhenItTakesLong) {
    for (const auto& [name, screen] : {std::pair{"phone", kPhone}, {"tablet", kWideTablet}}) {
        player.options.screen = screen;
        player.LaunchGame();
        player.RunSeconds(0.5);
        // While this flag is false the splash stays, long enough for its loading line to appear;
        // setting it to true below lets the menu come.
        GameSessionData::wasRemoteCatalogUpdated = false;
        player.WaitFor("Splash/Loading");
        player.RunSeconds(1);
        player.Screenshot(fmt::format("splash-{}", name));

        GameSessionData::wasRemoteCatalogUpdated = true;
        player.WaitForScene("MenuScene");
        Ui().AnimateTransitionAndDoAction(true, [] {});
        player.RunSeconds(1);
        EXPECT_TRUE(player.Sees("Cover/AdNotice"));
        player.Screenshot(fmt::format("cover-{}", name));
    }
}

class DialogsStory : public PlayerStory, public testing::WithParamInterface<std::string_view> {
protected:
    void LookAndDismiss(std::string_view name, std::string_view button = "Cancel") {
        // The handle is taken before the tap, so the check at the end still looks at this dialog
        // whatever activeDialog holds by then. Its name also starts the button's path, so callers
        // pass just the button.
        const Handle<SceneObject> dialog = GameSessionData::activeDialog;
        player.RunSeconds(0.5);
        player.Screenshot(fmt::format("dialog-{}-{}", name, GetParam()));
        player.Tap(fmt::format("{}/{}", dialog->name(), button));
        player.RunSeconds(0.1);
        EXPECT_FALSE(dialog->IsActive()) << name;
    }
};

TEST_P(DialogsStory, EveryCommonDialogFitsAndCanBeDismissed) {
    player.options.language = GetParam();
    // Spanish and Portuguese also change the screen, so the dialogs are seen on two tablet shapes
    // without running every language on every screen.
    if (GetParam() == "es") player.options.screen = kSlimTablet;
    if (GetParam() == "pt") player.options.screen = kWideTablet;
    player.StartGame();

    player.PressBack();
    LookAndDismiss("exit", "No");

    Dialogs::DownloadingBundleDialog& download = *Ui().downloadDialog;
    // Each stage needs its own ShowDialog, because LookAndDismiss has closed the dialog the time
    // before.
    download.ShowDialog();
    download.ShowProgress(0.62f);
    LookAndDismiss("download");
    download.ShowDialog();
    download.ShowNotLoadedStage("");
    LookAndDismiss("download-failed");
    download.ShowDialog();
    download.ShowNotLoadedStage("", true);
    LookAndDismiss("download-failed-no-room");

    Ui().rewardedClosedDialog->ShowDialog();
    LookAndDismiss("video-closed");
    Ui().rewardedNotLoadedDialog->ShowDialog();
    LookAndDismiss("video-not-loaded");
    const std::pair<Dialogs::StorageNotice, const char*> notices[] = {
        {Dialogs::StorageNotice::ProgressNotSaved, "ProgressNotSaved"},
        {Dialogs::StorageNotice::SettingsNotSaved, "SettingsNotSaved"},
        {Dialogs::StorageNotice::CommunityNotSaved, "CommunityNotSaved"},
    };
    for (const auto& [notice, name] : notices) {
        Ui().TellFileLeftAlone(notice);
        // LookAndDismiss reads activeDialog at once, so the notice has to be up before it is
        // called.
        player.WaitFor(fmt::format("StorageNoticeDialog/{}", name));
        LookAndDismiss(name, "Ok");
    }
    Ui().TellPictureNotOpened();
    player.WaitFor("StorageNoticeDialog/PictureNotOpened");
    LookAndDismiss("picture-not-opened", "Ok");

    SceneObject& canvas = Widgets::AddCanvas(GetStage().activeScene(), "Dialogs", Theme::Order::kSceneDialogs).object();
    Scenes::BuildRestartDialog(canvas).ShowDialog();
    LookAndDismiss("restart");
    Scenes::BuildSystemSettingsDialog(canvas).ShowDialog();
    LookAndDismiss("system-settings");

    // The current item and its preview file are put in place before the dialog that asks about
    // saving progress is built.
    GameSessionData::Item = std::make_shared<Item>("logo");
    Files::Write(Pathes::GetPathToCurrentPreviewFreeMode(), Files::Read(AssetPath("textures/icon.png")));
    Scenes::BuildSaveProgressDialog(canvas).ShowDialog();
    LookAndDismiss("save-progress");
}

// The language becomes the end of the test's name, so a failure in Spanish is listed under "es"
// and not under a number.
INSTANTIATE_TEST_SUITE_P(Languages, DialogsStory, testing::ValuesIn(Localization::kLanguages),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace Tessarune
