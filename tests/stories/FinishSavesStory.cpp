/*
 * Follows saves and shares from the finish screen to their end, including those that outlast the
 * screen, fail on disk or lack permission. The stories count the files in the fake gallery's
 * albums and the requests to the share sheet, and read the toast that tells the player the result.
 * To stretch a save over a change of scene they either keep the workers busy or block the write of
 * the video in the fault hook. Both ways need the player's waiting for work switched off first,
 * and switched on again once the hold is released.
 */
#include "coloring/finish/FinishShares.h"
#include "coloring/finish/Recorder.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "core/ui/CommonUiManager.h"
#include "core/ui/SceneTransitionManager.h"
#include "engine/base/Strings.h"
#include "engine/base/Workers.h"
#include "engine/ui/Label.h"
#include "services/screens/NoticeToast.h"
#include "stories/FinishStory.h"
#include "support/DecodedVideo.h"

namespace Tessarune {
namespace {

using namespace Coloring;
using testing::SizeIs;

/// Saves and shares, and how their ends are told.
class FinishSavesStory : public FinishStory {
protected:
    /// Keeps every worker busy until `isHeld` is cleared; the frames then no longer wait for the workers.
    void HoldTheWorkers(const std::atomic<bool>& isHeld) {
        // Each job sleeps for up to 3000 times 10 ms, so it gives up after about 30 seconds even
        // if the flag is not cleared. The jobs keep a reference to the flag, which must outlive
        // them.
        constexpr int kMoreThanTheWorkers = 8;
        for (int job = 0; job < kMoreThanTheWorkers; ++job) {
            GetWorkers().Submit([&isHeld] {
                for (int tries = 0; tries < 3000 && isHeld; ++tries) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            });
        }
        player.waitsForWork = false;
    }
};

TEST_F(FinishSavesStory, ASaveOrShareDuringTheRecordingWaitsForTheWholeVideo) {
    DoneAndIntoTheReplay();
    finish().shares->OnSaveVideoClick();
    finish().shares->OnShareVideoButtonClick();
    player.RunSeconds(0.3);
    // The video is still being recorded, so the share must not have gone out with half a file.
    EXPECT_THAT(FakeDevice::shareSheet().requests, SizeIs(0));

    EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), "Saved to your gallery");
    EXPECT_GT(DecodedVideo::FromFile(Album("Videos").at(0)).seconds, 2);
    EXPECT_THAT(FakeDevice::shareSheet().requests, SizeIs(1));
}

TEST_F(FinishSavesStory, ASaveStartedJustBeforeLeavingTheFinishScreenEndsAndSaysSo) {
    struct Case {
        std::string button;
        std::string album;
        std::string exit;
        std::string toast;
    };
    const Case cases[] = {
        {"SaveImage", "Pictures", "BackToColoring", "Saved to your gallery"},
        {"SaveVideo", "Videos", "BackToColoring", "Saved to your gallery"},
        {"SaveImage", "Pictures", "Front/Home", "Saved to your gallery"},
        {"SaveVideo", "Videos", "Front/Home", "Saved to your gallery"},
        {"SaveImage", "", "BackToColoring", "Could not be saved"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.button + " then " + test.exit);
        player.StartGame();
        FinishFox();
        // A plain file named like the album's folder makes the save fail, since nothing can be
        // written inside it.
        if (test.album.empty()) {
            std::filesystem::remove_all(player.galleryFolder / "Pictures");
            Files::Write(player.galleryFolder / "Pictures", "not a folder");
        }
        // Counted before the tap, so the check below holds whatever earlier cases left in the
        // album. In the failing case the album is a file and cannot be listed.
        const std::size_t saved = test.album.empty() ? 0 : Album(test.album).size();
        // The image's save reads its file on a worker; while none is free, it is still under way when the scene ends.
        std::atomic<bool> areWorkersHeld = test.exit == "Front/Home";
        if (areWorkersHeld) HoldTheWorkers(areWorkersHeld);
        player.Tap(test.button);
        player.Tap(test.exit);
        if (test.exit == "Front/Home") player.WaitForScene("MenuScene");
        // The workers are let go before the player waits for work again; in the other order the
        // next frames would wait for jobs that are still held.
        areWorkersHeld = false;
        player.waitsForWork = true;
        player.RunSeconds(0.2);
        EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), test.toast);
        if (!test.album.empty()) EXPECT_THAT(Album(test.album), SizeIs(saved + 1));
        player.RunSeconds(0.5);
        player.Screenshot(fmt::format("finish-{}-then-{}{}", test.button, test.exit == "Front/Home" ? "home" : "back",
                                      test.album.empty() ? "-failed" : ""));
        if (test.album.empty()) std::filesystem::remove(player.galleryFolder / "Pictures");
    }
}

TEST_F(FinishSavesStory, AVideoStillBeingFinishedWhenThePlayerGoesHomeIsSavedOrSharedAndSaidSo) {
    for (const bool isShare : {false, true}) {
        SCOPED_TRACE(isShare ? "share" : "save");
        // The finished video is held back from its file until the player is in the menu.
        std::atomic<bool> isHeld = true;
        // This hook fails nothing, as it returns false each time. It just holds up the thread that
        // writes the video, for about 30 seconds at most, and lets writes to other files through
        // at once.
        Files::SetFaultHook([&isHeld](const Path& path, Files::WriteStep) {
            for (int tries = 0; tries < 3000 && isHeld && path.filename() == "share_video.mp4"; ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return false;
        });
        // Were frames to wait for the workers, they would stand still for as long as the hook
        // holds the video back.
        player.waitsForWork = false;
        player.StartGame();
        FinishFox();
        const std::size_t saved = Album("Videos").size();
        const std::size_t shared = FakeDevice::shareSheet().requests.size();
        isShare ? finish().shares->OnShareVideoButtonClick() : player.Tap("SaveVideo");
        player.Tap("Front/Home");
        player.WaitForScene("MenuScene");
        // No new video in the album yet shows that the hold worked and that the save really ends
        // in the menu.
        EXPECT_THAT(Album("Videos"), SizeIs(saved));
        isHeld = false;
        player.waitsForWork = true;
        player.RunSeconds(0.5);
        // The hook refers to isHeld, which ends with this pass of the loop, so it has to be
        // removed before then.
        Files::SetFaultHook({});
        if (isShare) {
            EXPECT_THAT(FakeDevice::shareSheet().requests, SizeIs(shared + 1));
        } else {
            EXPECT_THAT(Album("Videos"), SizeIs(saved + 1));
            EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), "Saved to your gallery");
        }
    }
}

TEST_F(FinishSavesStory, ANoticeThatComesUnderTheCoverWaitsUntilTheCoverHasGoneAndStaysToBeRead) {
    // As a save's result does when it ends while an advert or the cover stands between the finish screen and the menu.
    player.StartGame();
    CommonUiManager& ui = *GameManager::Instance->uiManager;
    ui.AnimateTransitionAndDoAction(false, [] {});
    player.RunSeconds(0.6);
    const NoticeToast& notice = *GameManager::Instance->noticeToast;
    GameManager::Instance->noticeToast->Show("check_circle", "Saved to your gallery");
    player.RunSeconds(1);
    // The notice has been asked for but its pill stays inactive, because the cover is still up.
    EXPECT_FALSE(notice.pill->object().IsActive());

    ui.HideTransitionImage();
    const CanvasGroup& cover = *ui.sceneTransition->object().Get<CanvasGroup>();
    const auto isNoticeSeen = [&notice] { return notice.pill->object().IsActive() && notice.pill->alpha() > 0; };
    int framesOverTheCover = 0;
    int framesFullyShown = 0;
    // The condition runs once a frame and counts as it goes, adding 1 for each frame where the
    // test holds. It ends the run when the notice has been fully shown and has gone again, or
    // after 10 seconds. A notice that does not show at all leaves framesFullyShown at 0 and fails
    // below.
    std::ignore = player.RunUntil(
        [&] {
            framesOverTheCover += cover.alpha() > 0 && isNoticeSeen();
            framesFullyShown += isNoticeSeen() && notice.pill->alpha() >= 1;
            return framesFullyShown > 0 && !isNoticeSeen();
        },
        10);
    EXPECT_EQ(framesOverTheCover, 0) << "it shows only once the cover has faded";
    // Frames times the clock's step give seconds: at a step of 0.02, 100 frames are 2 seconds.
    EXPECT_GE(framesFullyShown * player.clock.step, 2) << "seconds fully shown";
    EXPECT_EQ(notice.text->text(), "Saved to your gallery");
}

TEST_F(FinishSavesStory, AShareThatWaitsForTheVideoEndsWhenTheFinishScreenHasGone) {
    DoneAndIntoTheReplay();
    finish().shares->OnShareVideoButtonClick();
    // The canvas is hidden while the share still waits for the recording, so the request has to
    // survive without the screen that made it.
    finish().HideFinishCanvas();
    player.WaitUntil("the video", [] { return !finish().recorder->isRecording(); });
    player.RunSeconds(1);
    EXPECT_THAT(FakeDevice::shareSheet().requests, SizeIs(1));
}

TEST_F(FinishSavesStory, SavesThatFailSaySo) {
    FinishFox();
    for (const char* folder : {"Pictures", "Videos"}) Files::Write(player.galleryFolder / folder, "not a folder");
    EXPECT_EQ(ToastAfterTapping("SaveImage"), "Could not be saved");
    EXPECT_EQ(ToastAfterTapping("SaveVideo"), "Could not be saved");

    FakeDevice::gallery().hasPermission = false;
    for (const char* button : {"SaveImage", "SaveVideo"}) {
        EXPECT_EQ(ToastAfterTapping(button), "Could not be saved");
        // Without permission the tap also brings up this dialog, which has to go before the next
        // button is tapped.
        player.Tap("SystemSettingsDialog/Cancel");
    }
    // Four saves were tapped, two with permission and two without, and the gallery counts just two
    // requests.
    EXPECT_EQ(FakeDevice::gallery().savesAsked, 2);
}

TEST_F(FinishSavesStory, AShowThatCannotWriteItsFilesNeverPassesOnThoseOfAnEarlierOne) {
    FinishFox();
    player.Tap("BackToColoring");
    // The first show must have left a video behind, or there would be no old file to pass on by
    // mistake.
    ASSERT_TRUE(Files::Exists(Pathes::GetPathToShareVideo()));
    Files::SetFaultHook([](const Path& file, Files::WriteStep) { return Contains(file.string(), "share_"); });
    player.Tap("TopBar/Done");
    WaitForButtons();
    // The hook is removed before the buttons are tapped, so the failures told below come from the
    // missing share files and not from a failing write to the gallery.
    Files::SetFaultHook({});

    EXPECT_EQ(ToastAfterTapping("SaveVideo"), "Could not be saved");
    player.Tap("Buttons/Share");
    EXPECT_EQ(ToastAfterTapping("Bubble/Video"), "Could not be saved");
    EXPECT_EQ(ToastAfterTapping("Bubble/Image"), "Could not be saved");
    EXPECT_THAT(FakeDevice::shareSheet().requests, SizeIs(0));
    EXPECT_THAT(Album("Videos"), SizeIs(0));
}

TEST_F(FinishSavesStory, EveryWayOutOfAPictureThatCouldNotBeSavedAsksFirst) {
    player.OpenPicture("fox_color");
    Paint(2);
    // Only the player's folder cannot be written, not the one that keeps the screenshots.
    Files::SetFaultHook([data = player.dataFolder.path()](const Path& path, Files::WriteStep step) {
        return step == Files::WriteStep::Write && path.string().starts_with(data.string());
    });
    player.Tap("TopBar/Done");
    WaitForButtons();

    const std::string next = SuggestedPicture(false);
    PullSheet(0.2f);
    player.Tap("Tiles/" + next + "/Preview");
    player.WaitFor("NotSavedDialog/Stay");
    player.Screenshot("finish-next-not-saved");
    player.Tap("NotSavedDialog/Stay");
    player.RunSeconds(1);
    // Staying leaves the current picture as it was, although a tile for another one had been
    // tapped.
    EXPECT_EQ(GameSessionData::Item->itemName, "fox_color");
    player.Tap("Tiles/Menu");
    player.Tap("NotSavedDialog/Stay");
    player.RunSeconds(1);

    // A close asks once; a second close while the question stands quits.
    GetApplication().RequestClose();
    EXPECT_FALSE(GetApplication().isQuitRequested);
    EXPECT_TRUE(player.Sees("NotSavedDialog/Leave"));
    GetApplication().RequestClose();
    EXPECT_TRUE(GetApplication().isQuitRequested);
    // The request is cleared by hand so that the story can go on and the later close can be judged
    // afresh.
    GetApplication().isQuitRequested = false;
    player.Tap("NotSavedDialog/Stay");
    player.RunSeconds(1);

    // Leaving anyway goes where the player was going.
    player.Tap("Tiles/" + next + "/Preview");
    player.Tap("NotSavedDialog/Leave");
    // Either outcome shows that leaving went on to the chosen picture: one on the device opens,
    // while one that must be downloaded shows its dialog.
    player.WaitUntil("the picture or its download dialog",
                     [&] { return player.Sees("DownloadDialog/Retry") || GameSessionData::Item->itemName == next; });
    // The work can be written again from here on, which the last close depends on.
    Files::SetFaultHook({});

    // With the work saved, a close quits at once.
    player.OpenPicture("fox_color");
    GetApplication().RequestClose();
    EXPECT_TRUE(GetApplication().isQuitRequested);
    GetApplication().isQuitRequested = false;
}

}  // namespace
}  // namespace Tessarune
