#include "coloring/ColoringConsts.h"
#include "coloring/ColoringFreeModeManager.h"
#include "coloring/GeneralColoringManager.h"
#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/fills/FreeModeFrontMeshesManager.h"
#include "coloring/finish/FinishScreenManager.h"
#include "coloring/finish/NextPicturesPanel.h"
#include "coloring/finish/Recorder.h"
#include "coloring/palettes/FreeModeUiManager.h"
#include "coloring/picture/PreviewManager.h"
#include "core/GameManager.h"
#include "core/layout/DeviceCanvasScaler.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "core/ui/CommonUiManager.h"
#include "core/utils/PictureOpener.h"
#include "engine/base/Strings.h"
#include "engine/image/Png.h"
#include "engine/text/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "scenes/Theme.h"
#include "services/screens/NoticeToast.h"
#include "support/DecodedVideo.h"
#include "support/Player.h"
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
    for (int y = image.height * 45 / 100; y < image.height * 65 / 100; ++y) {
        for (int x = image.width / 5; x < image.width * 4 / 5; ++x, ++all) {
            const Color32 pixel = image.GetPixel(x, y);
            const auto [least, most] = std::minmax({pixel.r, pixel.g, pixel.b});
            colored += most - least > kVivid;
        }
    }
    return static_cast<double>(colored) / all;
}

class FinishStory : public PlayerStory {
protected:
    static GeneralColoringManager& scene() { return *GeneralColoringManager::Instance; }
    static FinishScreenManager& finish() { return *scene().finishScreenManager; }
    static Items& catalogue() { return *GameManager::Instance->itemsData; }

    /// Fills the roomiest regions in the artist's own colours, the very largest last.
    void Paint(int regionCount) {
        ColoringFreeModeManager& mode = *scene().coloringFreeMode;
        std::vector<int> regions = player.LargestRegions(regionCount);
        std::ranges::reverse(regions);
        for (const int region : regions) {
            const PictureShape& shape = scene().asset()->layers[region].shapes[0];
            mode.Data->CurrentGradient = GradientColor(shape.color);
            mode.Data->DoFloodFillLayerId(region, shape.bounds.center());
            mode.meshesManager->ShowAction(mode.Data->PreservationData.userActions.back());
        }
        mode.uiManager->UpdateUndoRedo(mode.Data->PreservationData);
        player.RunSeconds(1.5);
    }

    void WaitForButtons() {
        player.WaitUntil("the end of the show", [] { return finish().frontCanvasGroup->alpha() == 1; });
    }

    /// Done, and a moment of the replay, which is being recorded.
    void DoneAndIntoTheReplay() {
        player.OpenPicture("fox_color");
        Paint(3);
        player.Tap("TopBar/Done");
        player.RunSeconds(1.2);
    }

    void FinishFox() {
        player.OpenPicture("fox_color");
        Paint(2);
        player.Tap("TopBar/Done");
        WaitForButtons();
    }

    /// Waits for the toast to show and to go again.
    std::string ToastAfterTapping(std::string_view button) {
        player.Tap(button);
        const std::string text = player.TextOf("FinishScreen/Toast/Text");
        player.RunSeconds(3.1);
        return text;
    }

    std::vector<Path> Album(std::string_view folder) const {
        std::error_code missing;
        const std::filesystem::directory_iterator files(player.galleryFolder / folder / "Tessarune", missing);
        return {begin(files), end(files)};
    }

    /// Of a picture that needs a rewarded video, or of one that does not.
    std::string SuggestedPicture(bool isLocked) {
        for (const SceneObject* tile : player.WaitFor("NextPictures").Find("Tiles")->Children()) {
            if (tile->Find("AdIcon") && tile->Find("AdIcon")->IsActive() == isLocked) return tile->name();
        }
        throw std::runtime_error("No such picture was suggested");
    }

    void PullSheet(float shareOfScreen) {
        const Vec2 handle = player.CenterOf("NextPictures/Header");
        player.Drag(handle, handle + Vec2(0, shareOfScreen * GetScreen().size().y));
        player.RunSeconds(0.7);
    }
};

TEST_F(FinishStory, DoneGivesAnImageAVideoAndTheNextPicture) {
    const TestHost host;
    player.UseHost(host);
    player.OpenPicture("fox_color");
    Paint(151);
    player.Tap("TopBar/Done");
    const double start = GameTime();
    player.RunSeconds(4);
    player.Screenshot("finish-replay");
    player.WaitUntil("the end of the show", [] { return !finish().recorder->isRecording(); });
    const double showSeconds = GameTime() - start;
    player.RunSeconds(0.5);
    player.Screenshot("finish-confetti");
    EXPECT_EQ(FakeDevice::storeReview().requests, 1);
    player.WaitUntil(
        "the shine", [] { return finish().shine->rect().anchoredPosition().x > -100; }, 3);
    player.Screenshot("finish-shine");
    player.Tap("Buttons/Rate");
    player.WaitFor("RateUsDialog");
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
    EXPECT_NEAR(video.seconds, showSeconds, 0.2);
    // The replay wipes the picture one second in.
    const std::span opening = std::span(video.frames).first(video.frames.size() / 2);
    EXPECT_LT(ColoredShare(*std::ranges::min_element(opening, {}, ColoredShare)), 0.05);
    EXPECT_GT(ColoredShare(video.frames.back()), 0.25);

    player.Tap("Buttons/Share");
    for (const char* target : {"Bubble/Image", "Bubble/Video", "Bubble/ShortVideo"}) player.Tap(target);
    const auto& shared = FakeDevice::shareSheet().requests;
    ASSERT_THAT(shared, SizeIs(3));
    EXPECT_EQ(shared[0].file, Pathes::GetPathToShareImage());
    EXPECT_EQ(shared[1].file, Pathes::GetPathToShareVideo());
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
        return std::ranges::count(Png::Decode(Files::Read(file)).value().pixels, Color32{120, 54, 226});
    };
    EXPECT_GT(violetPixelsIn(Pathes::GetPathToShareImage()), 500);
    EXPECT_EQ(violetPixelsIn(Pathes::GetPathToCurrentPreviewFreeMode()), 0);
}

TEST_F(FinishStory, ATallPictureKeepsItsTipInItsPreviewAndItsShareImage) {
    player.OpenPicture("lighthouse_color");
    // The gold knob on the lantern's roof: the top of the lighthouse.
    constexpr Vec2 kTip{0, 4.04f};
    const Vec2 tip = scene().touchCamera->camera().WorldToScreen(kTip);
    player.TapAt(tip);
    player.RunSeconds(1.5);
    const Color32 fill = scene().coloringFreeMode->Data->CurrentGradient.firstColor;
    ASSERT_EQ(player.ColorAt(tip), fill);

    player.Tap("TopBar/Done");
    WaitForButtons();
    player.WaitUntil("the share image", [] { return Files::Exists(Pathes::GetPathToShareImage()); });
    for (const Path& file : {Pathes::GetPathToCurrentPreviewFreeMode(), Pathes::GetPathToShareImage()}) {
        const Image image = Png::Decode(Files::Read(file)).value();
        EXPECT_GT(std::ranges::count(image.pixels, fill), image.width * image.height / 5000) << file.filename();
    }
}

TEST_F(FinishStory, BackWaitsForTheReplayAndThenRestoresTheColouringView) {
    player.OpenPicture("fox_color");
    Paint(10);
    const Image before = player.Look();
    for (int show = 0; show < 2; ++show) {
        player.Tap("TopBar/Done");
        player.RunSeconds(1.7);
        player.PressBack();
        EXPECT_TRUE(player.Sees("FinishScreen/Picture"));
        EXPECT_FALSE(scene().touchCamera->camera().IsEnabled()) << "nobody sees what it draws";
        WaitForButtons();
        EXPECT_EQ(player.WaitFor("NextPictures").Find("Tiles")->ChildCount(), 7) << "six tiles and the menu button";

        player.Tap("Frame/Replay");
        player.Tap("BackToColoring");
        ASSERT_TRUE(finish().isReproducing());
        player.WaitUntil("the end of the replay", [] { return !finish().isReproducing(); });

        EXPECT_FALSE(player.Sees("ShareBubble"));
        player.Tap("Buttons/Share");
        player.PressBack();
        player.RunSeconds(0.5);
        EXPECT_FALSE(finish().finishCamera->IsActiveAndEnabled());
        EXPECT_TRUE(player.Look().pixels == before.pixels);
    }
}

TEST_F(FinishStory, TheSheetFollowsALongPullAndReturnsFromAShortOne) {
    player.OpenPicture("fox_color");
    SceneObject& sheet = finish().nextPicsPanel->object();
    const Vec2 laidOut = sheet.rect().anchoredPosition();
    finish().nextPicsPanel->HidePanelImmediately();
    EXPECT_EQ(sheet.rect().anchoredPosition(), laidOut);

    player.Tap("TopBar/Done");
    WaitForButtons();
    const float down = sheet.position().y;
    const float up = finish().nextPicsPanel->showingPosition->object().position().y;
    for (const auto& [pull, rest] :
         {std::pair(0.08f, down), {-0.15f, down}, {0.15f, up}, {-0.08f, up}, {-0.15f, down}}) {
        PullSheet(pull);
        EXPECT_NEAR(sheet.position().y, rest, 0.01) << pull;
    }
    const UiRect& handle = *finish().nextPicsPanel->holder;
    EXPECT_TRUE(player.RunUntil([&] { return handle.anchoredPosition().y > 10; }, 5.5));
}

TEST_F(FinishStory, EightyFillsOfOneRegionGiveAReplayOfAboutSixSecondsAndAShortVideo) {
    constexpr int kRefills = 80;
    player.OpenPicture("fox_color");
    const std::vector<int> regions = player.LargestRegions(4);
    for (int fill = 0; fill < kRefills; ++fill) {
        player.Tap(fmt::format("Palette/Basic/{}", 2 + fill % 3));
        player.TapRegion(regions[0]);
    }
    for (const int region : std::span(regions).subspan(1)) player.TapRegion(region);
    const auto& actions = scene().coloringFreeMode->Data->PreservationData.userActions;
    ASSERT_EQ(actions.size(), kRefills + regions.size() - 1);

    player.Tap("TopBar/Done");
    const double done = GameTime();
    player.WaitUntil("the end of the replay", [] { return !scene().isReproduceColoring; });
    // The replay waits for the title before its first step.
    const double replaySeconds = GameTime() - done - ColoringConsts::ShowingFinalScreenTime;
    WaitForButtons();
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
    EXPECT_EQ(GameSessionData::Item->itemName, "fox_color");
    FakeDevice::ads().Reward();
    FakeDevice::ads().Close();
    player.WaitUntil("the next picture", [&] { return GameSessionData::Item->itemName == next; });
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
        if (!caption || !caption->IsActiveInScene() || !badge || !badge->IsActiveInScene()) continue;
        EXPECT_FALSE(caption->rect().ScreenBounds().Overlaps(badge->rect().ScreenBounds())) << tile->name();
        ++checked;
    }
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

TEST_F(FinishStory, ASaveOrShareDuringTheRecordingWaitsForTheWholeVideo) {
    DoneAndIntoTheReplay();
    finish().OnSaveVideoClick();
    finish().OnShareVideoButtonClick();
    player.RunSeconds(0.3);
    EXPECT_THAT(FakeDevice::shareSheet().requests, SizeIs(0));

    EXPECT_EQ(player.TextOf("FinishScreen/Toast/Text"), "Saved to your gallery");
    EXPECT_GT(DecodedVideo::FromFile(Album("Videos").at(0)).seconds, 2);
    EXPECT_THAT(FakeDevice::shareSheet().requests, SizeIs(1));
}

TEST_F(FinishStory, ASaveStartedJustBeforeLeavingTheFinishScreenEndsAndSaysSo) {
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
        if (test.album.empty()) {
            std::filesystem::remove_all(player.galleryFolder / "Pictures");
            Files::Write(player.galleryFolder / "Pictures", "not a folder");
        }
        const std::size_t saved = test.album.empty() ? 0 : Album(test.album).size();
        player.Tap(test.button);
        player.Tap(test.exit);
        if (test.exit == "Front/Home") player.WaitForScene("MenuScene");
        EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), test.toast);
        if (!test.album.empty()) EXPECT_THAT(Album(test.album), SizeIs(saved + 1));
        player.RunSeconds(0.5);
        player.Screenshot(fmt::format("finish-{}-then-{}{}", test.button, test.exit == "Front/Home" ? "home" : "back",
                                      test.album.empty() ? "-failed" : ""));
        if (test.album.empty()) std::filesystem::remove(player.galleryFolder / "Pictures");
    }
}

TEST_F(FinishStory, AVideoStillBeingFinishedWhenThePlayerGoesHomeIsSavedOrSharedAndSaidSo) {
    for (const bool isShare : {false, true}) {
        SCOPED_TRACE(isShare ? "share" : "save");
        // The finished video is held back from its file until the player is in the menu.
        std::atomic<bool> isHeld = true;
        Files::SetFaultHook([&isHeld](const Path& path, Files::WriteStep) {
            for (int tries = 0; tries < 3000 && isHeld && path.filename() == "share_video.mp4"; ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return false;
        });
        player.waitsForWork = false;
        player.StartGame();
        FinishFox();
        const std::size_t saved = Album("Videos").size();
        const std::size_t shared = FakeDevice::shareSheet().requests.size();
        isShare ? finish().OnShareVideoButtonClick() : player.Tap("SaveVideo");
        player.Tap("Front/Home");
        player.WaitForScene("MenuScene");
        EXPECT_THAT(Album("Videos"), SizeIs(saved));
        isHeld = false;
        player.waitsForWork = true;
        player.RunSeconds(0.5);
        Files::SetFaultHook({});
        if (isShare) {
            EXPECT_THAT(FakeDevice::shareSheet().requests, SizeIs(shared + 1));
        } else {
            EXPECT_THAT(Album("Videos"), SizeIs(saved + 1));
            EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), "Saved to your gallery");
        }
    }
}

TEST_F(FinishStory, ANoticeThatComesUnderTheCoverWaitsUntilTheScreenIsSeen) {
    // As a save's result does when it ends while an advert or the cover stands between the finish screen and the menu.
    player.StartGame();
    CommonUiManager& ui = *GameManager::Instance->uiManager;
    ui.AnimateTransitionAndDoAction(false, [] {});
    player.RunSeconds(0.6);
    GameManager::Instance->noticeToast->Show("check_circle", "Saved to your gallery");
    player.RunSeconds(1);
    EXPECT_FALSE(GameManager::Instance->noticeToast->pill->object().IsActive());
    ui.HideTransitionImage();
    player.WaitUntil("the cover to go", [&ui] { return !ui.isScreenCovered(); });
    EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), "Saved to your gallery");
}

TEST_F(FinishStory, AShareThatWaitsForTheVideoEndsWhenTheFinishScreenHasGone) {
    DoneAndIntoTheReplay();
    finish().OnShareVideoButtonClick();
    finish().HideFinishCanvas();
    player.WaitUntil("the video", [] { return !finish().recorder->isRecording(); });
    player.RunSeconds(1);
    EXPECT_THAT(FakeDevice::shareSheet().requests, SizeIs(1));
}

TEST_F(FinishStory, SavesThatFailSaySo) {
    FinishFox();
    for (const char* folder : {"Pictures", "Videos"}) Files::Write(player.galleryFolder / folder, "not a folder");
    EXPECT_EQ(ToastAfterTapping("SaveImage"), "Could not be saved");
    EXPECT_EQ(ToastAfterTapping("SaveVideo"), "Could not be saved");

    FakeDevice::gallery().hasPermission = false;
    for (const char* button : {"SaveImage", "SaveVideo"}) {
        EXPECT_EQ(ToastAfterTapping(button), "Could not be saved");
        player.Tap("SystemSettingsDialog/Cancel");
    }
    EXPECT_EQ(FakeDevice::gallery().savesAsked, 2);
}

TEST_F(FinishStory, AShowThatCannotWriteItsFilesNeverPassesOnThoseOfAnEarlierOne) {
    FinishFox();
    player.Tap("BackToColoring");
    ASSERT_TRUE(Files::Exists(Pathes::GetPathToShareVideo()));
    Files::SetFaultHook([](const Path& file, Files::WriteStep) { return Contains(file.string(), "share_"); });
    player.Tap("TopBar/Done");
    WaitForButtons();
    Files::SetFaultHook({});

    EXPECT_EQ(ToastAfterTapping("SaveVideo"), "Could not be saved");
    player.Tap("Buttons/Share");
    EXPECT_EQ(ToastAfterTapping("Bubble/Video"), "Could not be saved");
    EXPECT_EQ(ToastAfterTapping("Bubble/Image"), "Could not be saved");
    EXPECT_THAT(FakeDevice::shareSheet().requests, SizeIs(0));
    EXPECT_THAT(Album("Videos"), SizeIs(0));
}

TEST_F(FinishStory, LeavingInMidShowKeepsTheWorkAndLeavesNoBrokenVideo) {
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
                return finish().bottomPanel->object().Find("NextPictures/Tiles")->ChildCount() > 1;
            });
            player.RunSeconds(0.3);
            ASSERT_TRUE(finish().recorder->isRecording());
            const Handle<GeneralColoringManager> leaving = scene();
            const auto offline = [](const auto& item) { return item->isOffline && item->itemName != "fox_color"; };
            const auto& next = **std::ranges::find_if(GameManager::Instance->itemsData->allItems, offline);
            PictureOpener::OpenFree({next.categoryId, next.itemName}, PictureOpener::Unlock::AfterDownload);
            player.WaitUntil("the next picture", [&] { return !leaving; });
        }};
    std::size_t fills = 0;
    for (const auto& leave : exits) {
        player.OpenPicture("fox_color");
        EXPECT_THAT(scene().coloringFreeMode->Data->PreservationData.taps, SizeIs(fills));
        const int region = player.LargestRegions(3)[fills++];
        player.TapRegion(region);
        player.Tap("TopBar/Done");
        leave();
        player.RunSeconds(1);

        for (const Path& file : std::filesystem::directory_iterator(player.dataFolder.path())) {
            if (!Contains(file.filename().string(), "share_video")) continue;
            EXPECT_EQ(file, Pathes::GetPathToShareVideo());
            EXPECT_NO_THROW(DecodedVideo::FromFile(file));
        }
    }
}

struct Setting {
    std::string name;
    Screen screen;
    std::string picture;
    std::string language;
    bool hasBanner = false;
};

void PrintTo(const Setting& setting, std::ostream* out) {
    *out << setting.name;
}

void OpenInSetting(Player& player, const Setting& setting) {
    player.options.screen = setting.screen;
    player.options.language = setting.language;
    player.deviceOptions.realAds = setting.hasBanner;
    player.OpenPicture(setting.picture);
    // The banner comes once a first picture was opened, at the next launch.
    if (setting.hasBanner) {
        player.RestartGame();
        player.WaitFor("AdBanner");
        player.OpenPicture(setting.picture);
    }
}

class FinishLookStory : public FinishStory, public testing::WithParamInterface<Setting> {};

TEST_P(FinishLookStory, ThePictureGlidesExactlyIntoItsFrameAndEverythingIsInReach) {
    const Setting& setting = GetParam();
    const TestHost host;
    player.UseHost(host);
    OpenInSetting(player, setting);
    Paint(30);

    const Camera& camera = scene().touchCamera->camera();
    const Vec2 corner = camera.WorldToScreen({3, 3});
    scene().coloringFreeMode->OnWorkDoneButtonClick();
    EXPECT_LT(glm::distance(camera.WorldToScreen({3, 3}), corner), 0.01);
    player.RunFrames(2);
    finish().recorder->StopRecording();  // it would have every frame drawn

    player.WaitFor("FinishScreen/Picture");
    const Rect frame = finish().rawImage->rect().ScreenBounds();
    const Rect framed = finish().finishCamera->WorldBounds();
    EXPECT_LT(glm::distance(camera.WorldToScreen(framed.min()), frame.min()), 0.1);
    EXPECT_LT(glm::distance(camera.WorldToScreen(framed.max()), frame.max()), 0.1);
    EXPECT_LE(camera.PixelRect().y, frame.y);

    WaitForButtons();
    EXPECT_EQ(finish().finishCamera->WorldBounds(), scene().previewManager->previewCamera->WorldBounds())
        << "the part that the share image shows";
    const float offset = GameSessionData::Item->offset;
    const Vec2 thumbnailMiddle = finish().IsVertical() ? Vec2(0, offset) : Vec2(offset, 0);
    EXPECT_LT(glm::distance(finish().finishCamera->WorldBounds().center(), thumbnailMiddle), 1e-5f)
        << "the part that the thumbnail shows";
    player.RunSeconds(3);
    // The sheet's handle stands clear of the publishing button and its shadow, and a banner leaves its heading room.
    const auto bounds = [&](std::string_view path) { return player.WaitFor(path).rect().ScreenBounds(); };
    const float scale = finish().finishCanvas->object().Get<Canvas>()->scaleFactor();
    EXPECT_GE(bounds("BottomPanel/Community").y - bounds("NextPictures/Grip").max().y, Theme::kSpaceM * scale - 0.01f);
    if (setting.hasBanner)
        EXPECT_GE(bounds("NextPictures/Title").y - bounds("AdBanner").max().y, Theme::kSpaceM * scale - 0.01f);
    player.Screenshot("finish-" + setting.name);
    player.Tap("SaveImage");
    player.Tap("Buttons/Share");
    player.RunSeconds(1.2);
    player.Screenshot("finish-" + setting.name + "-share");
    player.TapAt({10, 500});
    player.Tap("NextPictures/Header");
    player.RunSeconds(2);
    player.Screenshot("finish-" + setting.name + "-next");
    player.Tap("Tiles/Menu");
    if (!setting.hasBanner) player.WaitForScene("MenuScene");
}

INSTANTIATE_TEST_SUITE_P(Screens, FinishLookStory,
                         testing::Values(Setting{"phone", kPhone, "lighthouse_color", "en"},
                                         Setting{"phone-banner", {540, 1170, 44, 30}, "harbour_color", "pt", true},
                                         Setting{"short", {540, 960}, "tulip_color", "es"},
                                         Setting{"short-banner", {540, 960, 44, 30}, "lighthouse_color", "ru", true},
                                         Setting{"slim", kSlimTablet, "harbour_color", "ru"},
                                         Setting{"slim-banner", {600, 960, 24, 20}, "owl_color", "es", true},
                                         Setting{"wide", {768, 1024, 24, 20}, "whale_color", "pt"},
                                         Setting{"wide-banner", kWideTablet, "lighthouse_color", "en", true}));

class ShareNoticeStory : public FinishStory, public testing::WithParamInterface<Setting> {
protected:
    /// As the desktop shares, with a link, and waits for the notice to settle.
    void Share(const Path& file = {}) {
        Platform::DesktopShareSheet(FakeDevice::opener())
            .Share({.file = file, .url = "https://example.org/"}, *GameManager::Instance, {});
        player.RunSeconds(0.5);
    }

    void ExpectNothingToReadUnderTheNotice(const std::string& screen) {
        EXPECT_THAT(player.ReadingCoveredBy("Notice/Pill", {"Avatar"}), testing::IsEmpty()) << screen;
        player.Screenshot(fmt::format("notice-{}-{}", screen, GetParam().name));
        player.RunSeconds(5);
        EXPECT_FALSE(player.Sees("Notice/Pill"));
    }
};

TEST_P(ShareNoticeStory, SaysWhereTheSharedFileIsAndCoversNothingToRead) {
    const Setting& setting = GetParam();
    const TestHost host;
    player.UseHost(host);
    OpenInSetting(player, setting);
    Paint(30);
    player.Tap("TopBar/Done");
    WaitForButtons();
    player.WaitUntil("the video", [] { return Files::Exists(Pathes::GetPathToShareVideo()); });

    const std::string folder = std::filesystem::absolute(player.dataFolder.path()).string();
    for (const auto& [file, term] : {std::pair{Pathes::GetPathToShareImage(), "Share/PictureFolderOpened"},
                                     std::pair{Pathes::GetPathToShareVideo(), "Share/VideoFolderOpened"}}) {
        Share(file);
        EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), Translate(term));
        EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Detail"), Translate("Share/LinkCopied") + " · " + folder);
        ExpectNothingToReadUnderTheNotice(file.extension() == ".mp4" ? "finish-video" : "finish-picture");
    }

    player.Tap("Front/Home");
    if (setting.hasBanner) {
        player.WaitFor("AdCard");
        player.PressBack();
    }
    player.WaitForScene("MenuScene");
    Share();
    EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), Translate("Share/LinkCopied"));
    EXPECT_FALSE(player.Sees("Notice/Pill/Lines/Detail"));
    ExpectNothingToReadUnderTheNotice("menu");

    player.Tap("LikesButton/Pill");
    player.WaitFor("Profile");
    player.RunSeconds(1);
    Share();
    ExpectNothingToReadUnderTheNotice("profile");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShareNoticeStory,
                         testing::Values(Setting{"phone", kPhone, "lighthouse_color", "en"},
                                         Setting{"short-banner", {540, 960, 44, 30}, "tulip_color", "ru", true},
                                         Setting{"slim", kSlimTablet, "harbour_color", "es"},
                                         Setting{"wide-banner", kWideTablet, "owl_color", "pt", true}));

}  // namespace
}  // namespace Tessarune
