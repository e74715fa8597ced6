/*
 * Plays the finish screen from Done to the next picture: the replay and its recording, the share
 * files, the sheet of suggestions and the ways out. What the player gets is judged by its content,
 * so images are decoded and their pixels counted, and videos are decoded for their length and
 * frames. Most stories open a picture, paint, tap Done and wait for the buttons, since the
 * recording and the replay run on after the tap. The last one leaves while the show is still
 * running and checks that neither the work nor the video suffers.
 */
#include "stories/FinishStory.h"
#include "coloring/ColoringConsts.h"
#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/finish/FinishCelebration.h"
#include "coloring/finish/FinishLayout.h"
#include "coloring/finish/NextPicturesPanel.h"
#include "coloring/finish/Recorder.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "core/utils/PictureOpener.h"
#include "engine/base/Strings.h"
#include "engine/image/Png.h"
#include "engine/ui/UiImage.h"
#include "support/DecodedVideo.h"
#include "support/TestHost.h"

namespace Tessarune {
namespace {

using namespace Coloring;
using testing::SizeIs;

/// The share of vivid pixels in the middle of an image, where the picture is.
double ColoredShare(const Image& image) {
    constexpr int kVivid = 40;
    int colored = 0;
    int all = 0;
    // The band covers 45 to 65 percent of the height and 20 to 80 percent of the width. In an
    // image 2048 pixels square that is rows 921 to 1330 and columns 409 to 1637. The image must be
    // big enough for the band to hold a pixel, because the result is divided by their number.
    for (int y = image.height * 45 / 100; y < image.height * 65 / 100; ++y) {
        for (int x = image.width / 5; x < image.width * 4 / 5; ++x, ++all) {
            const Color32 pixel = image.GetPixel(x, y);
            // The spread between the strongest and the weakest channel tells colour from grey.
            // White, black and greys have a spread of 0, while {200, 150, 170} has 50 and counts
            // as vivid; exactly 40 does not.
            const auto [least, most] = std::minmax({pixel.r, pixel.g, pixel.b});
            colored += most - least > kVivid;
        }
    }
    return static_cast<double>(colored) / all;
}

TEST_F(FinishStory, DoneGivesAnImageAVideoAndTheNextPicture) {
    const TestHost host;
    player.UseHost(host);
    player.OpenPicture("fox_color");
    Paint(151);
    player.Tap("TopBar/Done");
    // Taken right after the tap on Done, so that the length of the show can be compared with that
    // of the recorded video.
    const double start = GameTime();
    player.RunSeconds(4);
    player.Screenshot("finish-replay");
    player.WaitUntil("the end of the show", [] { return !finish().recorder->isRecording(); });
    const double showSeconds = GameTime() - start;
    player.RunSeconds(0.5);
    player.Screenshot("finish-confetti");
    EXPECT_EQ(FakeDevice::storeReview().requests, 1);
    player.WaitUntil(
        "the shine", [] { return finish().celebration->shine->rect().anchoredPosition().x > -100; }, 3);
    player.Screenshot("finish-shine");
    player.Tap("Buttons/Rate");
    player.WaitFor("RateUsDialog");
    // The rating dialog takes two presses of back to leave, one for each stage.
    for (int stage = 0; stage < 2; ++stage) player.PressBack();

    EXPECT_EQ(ToastAfterTapping("SaveImage"), "Saved to your gallery");
    EXPECT_EQ(ToastAfterTapping("SaveVideo"), "Saved to your gallery");
    for (const Path& file : {Pathes::GetPathToShareImage(), Pathes::GetPathToShareVideo()}) {
        Files::Write(Player::StoriesFolder() / file.filename(), Files::Read(file));
    }

    ASSERT_THAT(Album("Pictures"), SizeIs(1));
    EXPECT_TRUE(Files::Read(Album("Pictures")[0]) == Files::Read(Pathes::GetPathToShareImage()))
        << "the gallery's copy is the share image";
    const Image image = Png::Decode(Files::Read(Album("Pictures")[0])).value();
    EXPECT_EQ(Vec2(image.width, image.height), Vec2(2048, 2048));
    EXPECT_GT(ColoredShare(image), 0.4);

    ASSERT_THAT(Album("Videos"), SizeIs(1));
    const DecodedVideo video = DecodedVideo::FromFile(Album("Videos")[0]);
    // The video must last as long as the show did on the game's clock, so frames lost or doubled
    // in the recording would show here.
    EXPECT_NEAR(video.seconds, showSeconds, 0.2);
    // The replay wipes the picture one second in.
    const std::span opening = std::span(video.frames).first(video.frames.size() / 2);
    EXPECT_LT(ColoredShare(*std::ranges::min_element(opening, {}, ColoredShare)), 0.05);
    EXPECT_GT(ColoredShare(video.frames.back()), 0.25);

    player.Tap("Buttons/Share");
    for (const char* target : {"Bubble/Image", "Bubble/Video", "Bubble/ShortVideo"}) player.Tap(target);
    const auto& shared = FakeDevice::shareSheet().requests;
    // An assertion and not an expectation, because the lines below index the three requests.
    ASSERT_THAT(shared, SizeIs(3));
    EXPECT_EQ(shared[0].file, Pathes::GetPathToShareImage());
    EXPECT_EQ(shared[1].file, Pathes::GetPathToShareVideo());
    // The short video is shared from the same file as the full one.
    EXPECT_EQ(shared[2].file, Pathes::GetPathToShareVideo());
    player.TapAt({20, 1000});
    player.RunSeconds(0.3);

    const std::string next = SuggestedPicture(false);
    PullSheet(0.2f);
    player.Tap("Tiles/" + next + "/Preview");
    player.WaitUntil("the next picture", [&] { return GameSessionData::Item->itemName == next; });
    player.WaitFor("TopBar/Done");
    EXPECT_TRUE(catalogue().HasFinishedItem(10, "fox_color"));
}

TEST_F(FinishStory, OnlyTheShareImageCarriesTheWordmark) {
    FinishFox();
    const auto violetPixelsIn = [](const Path& file) {
        // Only pixels of exactly this colour count, so blended edges are left out and the
        // picture's preview can be held to a strict 0.
        return std::ranges::count(Png::Decode(Files::Read(file)).value().pixels, Color32{120, 54, 226});
    };
    EXPECT_GT(violetPixelsIn(Pathes::GetPathToShareImage()), 500);
    EXPECT_EQ(violetPixelsIn(Pathes::GetPathToCurrentPreviewFreeMode()), 0);
}

TEST_F(FinishStory, ATallPictureKeepsItsTipInItsPreviewAndItsShareImage) {
    player.OpenPicture("lighthouse_color");
    // The gold knob on the lantern's roof: the top of the lighthouse.
    constexpr Vec2 kTip{0, 4.04f};
    // The place on the screen is worked out once, while the colouring camera is in use, and serves
    // both the tap and the check of the colour.
    const Vec2 tip = scene().touchCamera->camera().WorldToScreen(kTip);
    player.TapAt(tip);
    player.RunSeconds(1.5);
    const Color32 fill = scene().coloringFreeMode->Data->CurrentGradient.firstColor;
    // Makes sure the tap did fill the tip; otherwise the count in the files below would prove
    // nothing.
    ASSERT_EQ(player.ColorAt(tip), fill);

    player.Tap("TopBar/Done");
    WaitForButtons();
    // The buttons may show before the share image has been written, so its file is awaited
    // separately.
    player.WaitUntil("the share image", [] { return Files::Exists(Pathes::GetPathToShareImage()); });
    for (const Path& file : {Pathes::GetPathToCurrentPreviewFreeMode(), Pathes::GetPathToShareImage()}) {
        const Image image = Png::Decode(Files::Read(file)).value();
        // The threshold grows with the image, so one rule fits both files: at 2048 by 2048 it asks
        // for more than 838 pixels of the fill colour.
        EXPECT_GT(std::ranges::count(image.pixels, fill), image.width * image.height / 5000) << file.filename();
    }
}

TEST_F(FinishStory, BackWaitsForTheReplayAndThenRestoresTheColouringView) {
    player.OpenPicture("fox_color");
    Paint(10);
    const Image before = player.Look();
    // The second round starts from what the first one left behind, so state that the finish screen
    // does not put back would show up there.
    for (int show = 0; show < 2; ++show) {
        player.Tap("TopBar/Done");
        player.RunSeconds(1.7);
        // Back is pressed while the first replay runs, and the finish screen must stay.
        player.PressBack();
        EXPECT_TRUE(player.Sees("FinishScreen/Picture"));
        EXPECT_FALSE(scene().touchCamera->camera().IsEnabled()) << "nobody sees what it draws";
        WaitForButtons();
        EXPECT_EQ(player.WaitFor("NextPictures").Find("Tiles")->ChildCount(), 7) << "six tiles and the menu button";

        player.Tap("Frame/Replay");
        player.Tap("BackToColoring");
        // The tap on the way back during a replay does not cut it short; the replay goes on to its
        // end.
        ASSERT_TRUE(finish().isReproducing());
        player.WaitUntil("the end of the replay", [] { return !finish().isReproducing(); });

        EXPECT_FALSE(player.Sees("ShareBubble"));
        player.Tap("Buttons/Share");
        player.PressBack();
        player.RunSeconds(0.5);
        // One press of back is enough to leave, even straight after the share button was tapped.
        EXPECT_FALSE(finish().finishCamera->IsActiveAndEnabled());
        // Compared pixel by pixel with the view from before Done, so a camera off by a fraction
        // would fail.
        EXPECT_TRUE(player.Look().pixels == before.pixels);
    }
}

TEST_F(FinishStory, TheSheetFollowsALongPullAndReturnsFromAShortOne) {
    player.OpenPicture("fox_color");
    SceneObject& sheet = finish().nextPicsPanel->object();
    const Vec2 laidOut = sheet.rect().anchoredPosition();
    finish().nextPicsPanel->HidePanelImmediately();
    // Hiding the panel must leave it where the layout put it, as this is the place it is pulled up
    // from.
    EXPECT_EQ(sheet.rect().anchoredPosition(), laidOut);

    player.Tap("TopBar/Done");
    WaitForButtons();
    const float down = sheet.position().y;
    const float up = finish().nextPicsPanel->showingPosition->object().position().y;
    // Each pull starts where the one before came to rest, so the order matters. From below, 0.08
    // is too short and falls back, and a pull further down changes nothing; 0.15 brings the sheet
    // up. From above, -0.08 springs back and -0.15 sends it down.
    for (const auto& [pull, rest] :
         {std::pair(0.08f, down), {-0.15f, down}, {0.15f, up}, {-0.08f, up}, {-0.15f, down}}) {
        PullSheet(pull);
        EXPECT_NEAR(sheet.position().y, rest, 0.01) << pull;
    }
    const UiRect& handle = *finish().nextPicsPanel->holder;
    // Left alone, the handle moves up by itself within 5.5 seconds.
    EXPECT_TRUE(player.RunUntil([&] { return handle.anchoredPosition().y > 10; }, 5.5));
}

TEST_F(FinishStory, EightyFillsOfOneRegionGiveAReplayOfAboutSixSecondsAndAShortVideo) {
    constexpr int kRefills = 80;
    player.OpenPicture("fox_color");
    const std::vector<int> regions = player.LargestRegions(4);
    for (int fill = 0; fill < kRefills; ++fill) {
        // The colours go 2, 3, 4 and round again, so no fill repeats the colour already in the
        // region and each one counts as an action.
        player.Tap(fmt::format("Palette/Basic/{}", 2 + fill % 3));
        player.TapRegion(regions[0]);
    }
    for (const int region : std::span(regions).subspan(1)) player.TapRegion(region);
    const auto& actions = scene().coloringFreeMode->Data->PreservationData.userActions;
    // Eighty fills of the first region and one for each of the other three make 83 actions. None
    // may be merged or dropped, or the replay's length would be measured on fewer steps.
    ASSERT_EQ(actions.size(), kRefills + regions.size() - 1);

    player.Tap("TopBar/Done");
    const double done = GameTime();
    player.WaitUntil("the end of the replay", [] { return !scene().isReproduceColoring; });
    // The replay waits for the title before its first step.
    const double replaySeconds = GameTime() - done - ColoringConsts::ShowingFinalScreenTime;
    WaitForButtons();
    // Allows from 6.05 to 6.55 seconds, however many fills there were.
    EXPECT_NEAR(replaySeconds, 6 + 0.3, 0.25);
    ASSERT_EQ(ToastAfterTapping("SaveVideo"), "Saved to your gallery");
    EXPECT_LE(DecodedVideo::FromFile(Album("Videos").at(0)).seconds, 9);
}

TEST_F(FinishStory, ALockedSuggestionOpensAfterItsVideo) {
    const TestHost host;
    player.UseHost(host);
    player.LaunchGame();
    FakeDevice::ads().hasRewarded = true;
    player.WaitForScene("MenuScene");
    FinishFox();

    const std::string next = SuggestedPicture(true);
    PullSheet(0.2f);
    player.Tap("Tiles/" + next + "/Preview");
    player.RunSeconds(4);
    // While the advert is open the picture must not change. The reward comes before the close, and
    // only then is the next picture awaited.
    EXPECT_EQ(GameSessionData::Item->itemName, "fox_color");
    FakeDevice::ads().Reward();
    FakeDevice::ads().Close();
    player.WaitUntil("the next picture", [&] { return GameSessionData::Item->itemName == next; });
    // The reward must also have unlocked the picture, so opening it again asks for no second
    // video.
    EXPECT_FALSE(PictureOpener::NeedsRewardedVideo(GameSessionData::CollectionId, *GameSessionData::Item));
}

TEST_F(FinishStory, ASuggestionWhosePreviewFailedSaysSoClearOfItsAdBadge) {
    // With no host every preview fails; the tablet's three columns make the smallest tiles.
    player.options.screen = kSlimTablet;
    player.options.language = "ru";
    FinishFox();
    player.Tap("NextPictures/Header");
    player.RunSeconds(0.8);
    player.Screenshot("finish-next-not-loaded");
    int checked = 0;
    for (SceneObject* tile : player.WaitFor("NextPictures").Find("Tiles")->Children()) {
        SceneObject* caption = tile->Find("Mask/NotLoaded/Caption");
        SceneObject* badge = tile->Find("AdIcon");
        // Tiles that do not show both the caption and the badge, such as the menu button, have
        // nothing to compare.
        if (!caption || !caption->IsActiveInScene() || !badge || !badge->IsActiveInScene()) continue;
        EXPECT_FALSE(caption->rect().ScreenBounds().Overlaps(badge->rect().ScreenBounds())) << tile->name();
        ++checked;
    }
    // Without this the story would pass if every tile had been skipped.
    EXPECT_GT(checked, 0);
}

TEST_F(FinishStory, ASuggestionWhosePreviewFailedStillOpensOrOffersItsDownload) {
    // With no host every preview fails, and so does the download of a picture that is not on the device.
    FinishFox();
    const std::string next = SuggestedPicture(false);
    PullSheet(0.2f);
    player.Tap("Tiles/" + next + "/Preview");
    player.WaitUntil("the picture or its download dialog",
                     [&] { return player.Sees("DownloadDialog/Retry") || GameSessionData::Item->itemName == next; });
    player.Screenshot("finish-next-not-loaded-tapped");
}

TEST_F(FinishStory, DoneWorksOnAnUntouchedPictureWithNothingLeftToSuggest) {
    player.OpenPicture("fox_color");
    // With progress on every item there is nothing left to suggest. This has to happen before
    // Done, so that the finish screen finds it so.
    for (const auto& item : GameManager::Instance->itemsData->allItems) {
        catalogue().SetFreeModeProgressItem(item->categoryId, item->itemName, 1);
    }
    player.Tap("TopBar/Done");
    WaitForButtons();
    EXPECT_FALSE(player.Sees("NextPictures/Header/Title"));
    player.Screenshot("finish-nothing-left");
    EXPECT_EQ(ToastAfterTapping("SaveVideo"), "Saved to your gallery");
    player.Tap("Front/Home");
    player.WaitForScene("MenuScene");
}

TEST_F(FinishStory, LeavingInMidShowKeepsTheWorkAndLeavesNoBrokenVideo) {
    // Three ways to leave in mid-show: back and its dialog to the menu, a restart of the game, and
    // opening another picture.
    const std::function<void()> exits[] = {
        [&] {
            player.PressBack();
            player.Tap("ExitDialog/Yes");
            player.WaitForScene("MenuScene");
        },
        [&] {
            player.RunSeconds(1.5);
            player.RestartGame();
        },
        [&] {
            player.WaitUntil("the tiles", [] {
                return finish().layout->bottomPanel->object().Find("NextPictures/Tiles")->ChildCount() > 1;
            });
            player.RunSeconds(0.3);
            // Proves that this exit happens during the recording, even though the story waited for
            // the tiles first.
            ASSERT_TRUE(finish().recorder->isRecording());
            // The handle turns empty once the old scene's manager is gone, which tells that the
            // next picture has replaced it.
            const Handle<GeneralColoringManager> leaving = scene();
            const auto offline = [](const auto& item) { return item->isOffline && item->itemName != "fox_color"; };
            // An offline picture needs no host to open. The result is used unchecked, so the
            // catalogue must hold one besides the fox.
            const auto& next = **std::ranges::find_if(GameManager::Instance->itemsData->allItems, offline);
            PictureOpener::OpenFree({next.categoryId, next.itemName}, PictureOpener::Unlock::AfterDownload);
            player.WaitUntil("the next picture", [&] { return !leaving; });
        }};
    std::size_t fills = 0;
    for (const auto& leave : exits) {
        player.OpenPicture("fox_color");
        // Each pass finds the taps of the passes before it: 0, then 1, then 2. This is how the
        // work of the exit just taken is shown to have been kept.
        EXPECT_THAT(scene().coloringFreeMode->Data->PreservationData.taps, SizeIs(fills));
        // The count also picks a new region each time, from index 0 to 2, so the three regions
        // asked for match the three exits. A fourth exit would need a fourth region.
        const int region = player.LargestRegions(3)[fills++];
        player.TapRegion(region);
        player.Tap("TopBar/Done");
        leave();
        player.RunSeconds(1);

        for (const Path& file : std::filesystem::directory_iterator(player.dataFolder.path())) {
            // It is fine for no video to be left at all. One that is there must bear the final
            // name, not that of a half-written file, and must decode.
            if (!Contains(file.filename().string(), "share_video")) continue;
            EXPECT_EQ(file, Pathes::GetPathToShareVideo());
            EXPECT_NO_THROW(DecodedVideo::FromFile(file));
        }
    }
}

}  // namespace
}  // namespace Tessarune
