/*
 * Exercises the interface that stays across scenes: stacked dialogs, the Back key, the exit
 * question and the transition cover. Back goes to the newest thing that can take it and reaches
 * the exit question only when nothing else is open. The cover and the dialogs change over time, so
 * the tests step the clock to just before and just after an expected moment. The active dialog is
 * global session state, which is why closing one dialog must hand it on to another that is still
 * shown.
 */
#include "core/dialogs/DownloadingBundleDialog.h"
#include "core/dialogs/ExitDialog.h"
#include "core/dialogs/RewardedVideoClosedDialog.h"
#include "core/session/GameSessionData.h"
#include "core/ui/NativeBackObjectUI.h"
#include "core/ui/SceneExit.h"
#include "core/ui/SceneTransitionManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/ui/Canvas.h"
#include "support/RootObjectTest.h"

namespace Tessarune {
namespace {

using Core::NativeBackObjectUI;
using Core::UIObjectType;

class SharedUi : public RootObjectTest {
protected:
    SharedUi() { StartGame(); }

    static bool IsShown(const Component& dialog) { return dialog.object().IsActiveInScene(); }
    // Looks only at the centre of the screen and is true for whatever interface element takes
    // input there.
    static bool IsInputBlocked() { return IsOverUi(GetScreen().bounds().center()); }

    // The pause is long enough for a dialog closed by the key to disappear before the caller
    // looks.
    void PressBack() {
        GetInput().PushKey(Key::Back);
        RunSeconds(0.2);
    }
};

TEST_F(SharedUi, ADialogDimsTheSceneAndIsTheActiveOneUntilItHides) {
    Dialogs::DialogManager& older = *ui().exitDialog;
    Dialogs::DialogManager& newer = *ui().downloadDialog;
    older.ShowDialog();
    EXPECT_EQ(older.backImage->color().a, 0);
    RunSeconds(0.3);
    EXPECT_EQ(older.backImage->color().a, 0.5f);

    // The newer dialog is shown from the older one's button, while the older is still closing.
    // When the older finishes hiding, it must not clear or take back the active dialog.
    older.onRightButtonClick.Add(newer, &Dialogs::DialogManager::ShowDialog);
    older.OnRightButtonCLick();
    EXPECT_TRUE(IsShown(older));
    RunSeconds(0.1);
    EXPECT_FALSE(IsShown(older) || older.isActive());
    EXPECT_EQ(GameSessionData::activeDialog.get(), &newer.object());

    newer.CloseDialogInstantly();
    EXPECT_FALSE(GameSessionData::activeDialog);
}

TEST_F(SharedUi, TheActiveDialogFallsBackToTheNewestOneStillShown) {
    Dialogs::DialogManager& oldest = *ui().exitDialog;
    Dialogs::DialogManager& middle = *ui().rewardedClosedDialog;
    Dialogs::DialogManager& newest = *ui().downloadDialog;
    for (Dialogs::DialogManager* dialog : {&oldest, &middle, &newest}) dialog->ShowDialog();
    const auto closeAndLook = [this](Dialogs::DialogManager& dialog) {
        dialog.CloseDialog();
        RunSeconds(0.1);
        return GameSessionData::activeDialog.get();
    };
    // Closing the middle one leaves the newest active. Closing the newest then has to skip the
    // hidden middle one and return to the oldest.
    EXPECT_EQ(closeAndLook(middle), &newest.object());
    EXPECT_EQ(closeAndLook(newest), &oldest.object());
    EXPECT_EQ(closeAndLook(oldest), nullptr);
}

TEST_F(SharedUi, BackClosesTheNewestFirstAndThenAsksToLeave) {
    ui().rewardedClosedDialog->ShowDialog();
    ui().downloadDialog->ShowDialog();
    PressBack();
    EXPECT_FALSE(IsShown(*ui().downloadDialog));
    EXPECT_TRUE(IsShown(*ui().rewardedClosedDialog));
    PressBack();
    // One press does one thing: the press that closes the last dialog must not also bring up the
    // exit question.
    EXPECT_FALSE(IsShown(*ui().rewardedClosedDialog) || IsShown(*ui().exitDialog));
    PressBack();
    EXPECT_TRUE(IsShown(*ui().exitDialog));

    // The exit question is still open when the scene change is requested, and it must not be left
    // on screen afterwards.
    GetStage().LoadScene("MenuScene");
    PressBack();
    EXPECT_FALSE(IsShown(*ui().exitDialog));
}

TEST_F(SharedUi, BackIsSwallowedWhileItsObjectCannotClose) {
    int closes = 0;
    bool isReplaying = true;
    auto& marker = GetStage().activeScene().AddChild("Finish").Add<NativeBackObjectUI>(UIObjectType::Finish);
    marker.onBack = [&] { ++closes; };
    marker.canClose = [&] { return !isReplaying; };
    PressBack();
    // The press is used up although onBack did not run; the last check shows that it did not fall
    // through to the exit question.
    EXPECT_EQ(closes, 0);
    isReplaying = false;
    PressBack();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(IsShown(*ui().exitDialog));
}

TEST_F(SharedUi, BackUnderTheCoverLeavesNoQuestionForTheNextScene) {
    ui().AnimateTransitionAndDoAction(false, [] { GetStage().LoadScene("ColoringScene"); });
    // This press falls within the fade-in. It must be dropped and not kept, or the question would
    // appear over the scene that loads next.
    PressBack();
    RunSeconds(1);
    EXPECT_FALSE(IsShown(*ui().exitDialog));

    // The cover is still up at this point, and Back works again only once it has been removed.
    ui().HideTransitionImageImmediate();
    PressBack();
    EXPECT_TRUE(IsShown(*ui().exitDialog));
}

TEST_F(SharedUi, YesLeavesThePictureWhileColouringAndTheGameElsewhere) {
    struct Exit : Component, SceneExit {
        int clicks = 0;
        void OnBackButtonClick() override { ++clicks; }
    };
    const Exit& exit = NewObject().Add<Exit>();
    // The colouring scene goes first because a quit request stays set. That pass must raise clicks
    // to 1 without quitting, and the menu pass must quit and leave clicks at 1.
    for (const int scene : {GameConfig::kColoringSceneId, GameConfig::kMenuSceneId}) {
        game().config.currentSceneId = scene;
        PressBack();
        ui().exitDialog->OnYesClick();
        RunSeconds(0.1);
        EXPECT_EQ(exit.clicks, 1);
        EXPECT_EQ(GetApplication().isQuitRequested, scene == GameConfig::kMenuSceneId);
    }
}

TEST_F(SharedUi, TheCoverBlocksInputFromItsFadeInToTheEndOfItsFadeOut) {
    std::string steps;
    EXPECT_FALSE(IsInputBlocked());
    ui().AnimateTransitionAndDoAction(false, [&] { steps += "first "; });
    // A second request during the fade-in drops neither action. The later one runs first, as the
    // recorded steps show.
    ui().AnimateTransitionAndDoAction(false, [&] { steps += "second "; });
    EXPECT_TRUE(IsInputBlocked());
    RunSeconds(0.55);
    ui().HideTransitionImage([&] { steps += "hidden"; });
    // The fade-out ends between 0.9 and 1.1 seconds after the request to hide, and input stays
    // blocked until then.
    RunSeconds(0.9);
    EXPECT_TRUE(IsInputBlocked());
    RunSeconds(0.2);
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_EQ(steps, "second first hidden");
}

TEST_F(SharedUi, AnAdvertIsAnnouncedAndStartsInSilence) {
    bool hasStarted = false;
    ui().AnimateTransitionAndDoAction(true, [&] { hasStarted = true; });
    // With an advert the action waits for about two seconds, so 1.9 is just before it and 2.1 just
    // after; without one it has run by 0.55.
    RunSeconds(1.9);
    EXPECT_FALSE(hasStarted);
    EXPECT_TRUE(ui().sceneTransition->loadAd->IsActiveInScene());
    RunSeconds(0.2);
    EXPECT_TRUE(hasStarted);
    EXPECT_FALSE(ui().sceneTransition->loadAd->IsActiveInScene());
    EXPECT_TRUE(GetAudio().IsPaused());
}

TEST_F(SharedUi, ACoverWhoseActionFailsGoesAndLetsBackThrough) {
    for (const bool withAd : {false, true}) {
        SCOPED_TRACE(withAd);
        log.Clear();
        ui().AnimateTransitionAndDoAction(withAd, [] { throw std::runtime_error("no such scene"); });
        // Long enough for the two second advert notice and the fade-out that follows the failure.
        RunSeconds(3.5);
        EXPECT_TRUE(log.Contains("no such scene"));
        EXPECT_FALSE(ui().isSceneTransitionActive() || IsInputBlocked());
        // The advert pass pauses the sound before its action runs, so a failed action must also
        // bring the sound back.
        EXPECT_FALSE(GetAudio().IsPaused());

        PressBack();
        EXPECT_TRUE(IsShown(*ui().exitDialog));
        // Closed so that the next pass begins with no dialog to catch its Back press.
        ui().exitDialog->CloseDialogInstantly();
    }
}

TEST_F(SharedUi, ACoverRemovedWhileFadingInStaysAway) {
    ui().AnimateTransitionAndDoAction(false, [] {});
    RunSeconds(0.2);
    ui().HideTransitionImageImmediate();
    // Waits past the time when the fade-in would have ended, so a fade that is still running would
    // show up as a cover that came back.
    RunSeconds(1);
    EXPECT_EQ(ui().sceneTransition->object().Get<CanvasGroup>()->alpha(), 0);
}

}  // namespace
}  // namespace Tessarune
