/*
 * Plays the menu from start to exit: downloading and finding a picture again, failures and
 * retries, badges, swipes, the Back key, settings and empty catalogues. The stories act through
 * taps, drags and keys, then read the outcome from the live scene, the rendered screen or the
 * host's list of requests. Faults are set on the host or on file writes in mid-story and have to
 * be lifted before the step that is meant to succeed. Since pages and dialogs move, many checks
 * come after a short run of game time.
 */
#include "stories/MenuStory.h"

#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "engine/audio/AudioOutput.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Localization.h"
#include "menu/tabs/TabsManager.h"
#include "support/FakeDevice.h"

namespace Tessarune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Returns a list rather than one title, so that a check with ElementsAre also fails when two tabs
// are lit at once or none is.
std::vector<std::string> LitTabs() {
    std::vector<std::string> titles;
    for (const auto& tab : GetStage().FindActive<Menu::TabsManager>()->categoryTabs()) {
        if (tab->isActive()) titles.push_back(tab->xmlTitle);
    }
    return titles;
}

// Counts exact matches only, so blended edge pixels are left out. The bounds are rounded to whole
// pixels and the upper ones are exclusive: an area from x 10 to 14 covers columns 10 to 13.
int CountPixels(const Image& screen, const Rect& area, Color32 color) {
    int count = 0;
    for (int y = RoundToInt(area.y); y < RoundToInt(area.max().y); ++y) {
        for (int x = RoundToInt(area.x); x < RoundToInt(area.max().x); ++x) count += screen.GetPixel(x, y) == color;
    }
    return count;
}

TEST_F(MenuStory, APictureIsDownloadedColouredAndFoundAgainWhereItWasLeft) {
    player.StartGame();
    GoToTabs({"animals"});
    ScrollTo("snail_color");
    player.Tap("snail_color");
    player.WaitForScene("ColoringScene");
    // Exactly one request shows that the picture came from the host, and that it was not fetched
    // twice.
    EXPECT_THAT(host.Requests("snail_color.asset"), testing::SizeIs(1));

    player.RunSeconds(1);
    const int region = player.LargestRegions(1).front();
    player.Tap("Palette/Basic/3");
    player.TapRegion(region);
    const Color32 paint = player.ColorOfRegion(region);
    // The later searches look for this colour in the menu. White would turn up on unpainted paper
    // too, and finding it would prove nothing.
    ASSERT_NE(paint, kWhite);
    player.Tap("TopBar/Back");
    player.WaitForScene("MenuScene");
    player.RunSeconds(kSettleSeconds);

    // Takes a new look at the screen on each call, so the same check serves the page returned to
    // and, later, the player's own works. The threshold of 100 pixels keeps a few chance matches
    // from passing for the painted region.
    const auto showsThePaint = [&] {
        return CountPixels(player.Look(), player.WaitFor("snail_color").rect().ScreenBounds(), paint) > 100;
    };
    player.Screenshot("menu-after-coloring");
    EXPECT_EQ(Page(), "animals");
    EXPECT_THAT(LitTabs(), ElementsAre("animals"));
    // Position 1 is the top of the page and 0 its end, so a value below 0.5 means the grid came
    // back scrolled down to the picture and did not start over.
    EXPECT_LT(Grid().GetNormalizedPosition(), 0.5);
    EXPECT_TRUE(showsThePaint());

    GoToTabs({"all", "community", "my"});
    EXPECT_TRUE(showsThePaint());
    EXPECT_FALSE(player.Sees("EmptyGallery"));

    // What is on the device needs no host.
    host.Stop();
    player.Tap("snail_color");
    player.WaitForScene("ColoringScene");
    player.Tap("TopBar/Back");
    player.WaitForScene("MenuScene");
    // The picture was opened from this page the second time, so Back has to lead here and not to
    // "animals", where it was first opened.
    EXPECT_EQ(Page(), "my");
}

TEST_F(MenuStory, AFailedDownloadIsRetriedOnceTheHostIsBack) {
    // Three ways for a download to fail: no host at all, a reply that breaks off and a reply that
    // never completes. The order matters, as the loop below treats the first one differently.
    const std::vector<std::function<void()>> faults{[&] { host.Stop(); }, [&] { host.CutShort(".asset"); },
                                                    [&] { host.Stall(".asset"); }};
    player.StartGame();
    player.RunSeconds(kSettleSeconds);
    // Off while replies may stall, and on again for the last try, which is expected to succeed.
    player.waitsForWork = false;
    for (std::size_t i = 0; i < faults.size(); ++i) {
        faults[i]();
        // The first round taps the picture itself. The second and third tap Retry in the dialog
        // that the round before left open, so each new fault also tests the retry.
        player.Tap(i == 0 ? "balloons_color" : "DownloadDialog/Retry");
        player.WaitFor("DownloadDialog/Retry");
        EXPECT_TRUE(GetStage().IsSceneLoaded("MenuScene"));
        // Only the first fault stops the host, so only that round starts it again. Heal follows
        // every round so that the faults do not add up.
        if (i == 0) host.Start();
        host.Heal();
    }
    player.waitsForWork = true;
    player.Tap("DownloadDialog/Retry");
    player.WaitForScene("ColoringScene");
}

TEST_F(MenuStory, ADownloadThatFindsTheDeviceFullSaysSoAndNotThatTheConnectionFailed) {
    player.StartGame();
    player.RunSeconds(kSettleSeconds);
    const Path cache = player.dataFolder / "AssetCache";
    // Reports a fault for every write whose path begins with the cache folder's, as on a full
    // device, while writes elsewhere go through. The folder is captured by value because the hook
    // is kept after this statement ends.
    Files::SetFaultHook(
        [cache](const Path& path, Files::WriteStep) { return path.string().starts_with(cache.string()); });
    player.Tap("balloons_color");
    player.WaitFor("DownloadDialog/Retry");
    // Taken out before the second half, where the failure has to come from the stopped host alone.
    // The same dialog must then change its text from the lack of room to the failed connection.
    Files::SetFaultHook({});
    EXPECT_EQ(player.TextOf("NotLoaded/Notice/Text"), Translate("Dialogs/Download/NoRoomText"));
    player.Screenshot("menu-download-no-room");

    host.Stop();
    player.Tap("DownloadDialog/Retry");
    player.WaitFor("DownloadDialog/Retry");
    EXPECT_EQ(player.TextOf("NotLoaded/Notice/Text"), Translate("Dialogs/Download/FailedText"));
    host.Start();
    player.Tap("DownloadDialog/Retry");
    player.WaitForScene("ColoringScene");
}

TEST_F(MenuStory, WithNoHostOfflinePicturesOpenAndTheOthersSaySo) {
    host.Stop();
    player.StartGame();
    player.RunSeconds(kSettleSeconds);
    player.Screenshot("menu-offline");
    EXPECT_TRUE(player.Sees("balloons_color/ErrorCaption"));
    player.Tap("balloons_color");
    player.WaitFor("DownloadDialog/Retry");
    player.RunSeconds(0.5);
    player.Screenshot("menu-offline-retry");
    player.Tap("DownloadDialog/Cancel");
    // This picture ships with the game, so it has to open while the host is still stopped.
    player.Tap("fox_color");
    player.WaitForScene("ColoringScene");
}

TEST_F(MenuStory, BadgesGoOnceAPictureIsUnlocked) {
    player.StartGame();
    EXPECT_TRUE(player.Sees("balloons_color/NewIcon"));
    EXPECT_TRUE(player.Sees("lotus_color/AdIcon"));
    EXPECT_FALSE(player.Sees("fox_color/AdIcon"));

    // With no video to be had, the picture stays locked.
    player.Tap("lotus_color");
    player.Tap("RewardedNotLoadedDialog/Cancel");
    player.Tap("balloons_color");
    player.WaitForScene("ColoringScene");
    player.Tap("TopBar/Back");
    player.WaitForScene("MenuScene");
    EXPECT_TRUE(player.Sees("balloons_color"));
    // Opening the picture is what takes its badge away. The locked picture was only tapped and its
    // video refused, so its own badge has to stay.
    EXPECT_FALSE(player.Sees("balloons_color/NewIcon"));
    EXPECT_TRUE(player.Sees("lotus_color/AdIcon"));
}

TEST_F(MenuStory, SwipesPageAndScrollAndTheTabsFollow) {
    player.StartGame();
    EXPECT_THAT(LitTabs(), ElementsAre("all"));

    // A quick, mostly vertical drag. It slips 10 pixels sideways, which must not turn the page,
    // and the grid has to glide on after release by more than 0.05 of its range.
    player.Drag({270, 200}, {280, 600}, 0.15);
    const double atRelease = Grid().GetNormalizedPosition();
    player.RunSeconds(3);
    const double atRest = Grid().GetNormalizedPosition();
    EXPECT_LT(atRest, atRelease - 0.05);
    EXPECT_EQ(Page(), "all");

    // The same the other way round: 200 pixels sideways with a slip of 10 upwards turns the page
    // and leaves the new one at its top, position 1.
    player.Drag({450, 400}, {250, 410}, 0.15);
    player.RunSeconds(1);
    EXPECT_EQ(Page(), "animals");
    EXPECT_EQ(Grid().GetNormalizedPosition(), 1);
    EXPECT_THAT(LitTabs(), ElementsAre("animals"));
    EXPECT_NEAR(player.CenterOf("Indicator/Mark").x, player.CenterOf("Tabs/animals").x, 1);

    // Dragging the strip moves only the tabs: "my" comes into view while the page and the lit tab
    // stay as they were.
    const Vec2 strip = player.CenterOf("Tabs");
    player.Drag(strip, strip + Vec2(250, 0));
    player.RunSeconds(1);
    EXPECT_TRUE(player.Sees("Tabs/my"));
    EXPECT_THAT(LitTabs(), ElementsAre("animals"));

    GoToTabs({"all"});
    // Each page keeps its own position, so "all" is found where its glide came to rest.
    EXPECT_NEAR(Grid().GetNormalizedPosition(), atRest, 1e-4);
    EXPECT_THAT(player.log.Matching("OnPreviewClick"), IsEmpty());

    // Halfway between two tabs the earlier one is lit.
    const Menu::TabsManager& tabs = *GetStage().FindActive<Menu::TabsManager>();
    // Tabs lie evenly from 0 to 1. With five of them the gap is 0.25 and halfway is 0.125: that
    // value still gives tab 0, and the next float above it gives tab 1.
    const float halfway = 1 / static_cast<float>(tabs.categoryTabs().size() - 1) / 2;
    EXPECT_EQ(tabs.GetNearestTabIndexByScrollbarValue(halfway), 0);
    EXPECT_EQ(tabs.GetNearestTabIndexByScrollbarValue(std::nextafter(halfway, 1.0f)), 1);
}

TEST_F(MenuStory, TextureMemoryDoesNotGrowWithTheDistanceScrolled) {
    player.StartGame();
    player.RunSeconds(kSettleSeconds);
    // Measured after the first previews have settled in. Taken earlier, the baseline would be too
    // small and the limit of one and a half times too strict.
    const std::size_t atTheTop = Texture::TotalBytes();
    ScrollTo("snail_color");
    // ScrollTo gives up quietly after 100 turns, and a scroll that stopped short would make the
    // memory check below pass for nothing.
    ASSERT_TRUE(player.Sees("snail_color"));
    // One more row may be in view, but not the forty pictures passed.
    EXPECT_LT(Texture::TotalBytes(), atTheTop * 3 / 2);
}

TEST_F(MenuStory, BackClosesWhatWasOpenedLastAndThenAsksToLeave) {
    host.Fail("balloons_color.asset");
    player.StartGame();
    player.Tap("SettingsButton");
    // As if a download's outcome had arrived while the settings were open.
    Grid().OnItemClickHandler(Pager().GetCurrentCategoryModel()->items.at(2));
    player.WaitFor("DownloadDialog/Retry");

    // One Back closes one thing: first the download dialog, then the settings under it. With
    // nothing open, the third asks whether to leave, and the fourth takes the question back
    // without quitting.
    player.PressBack();
    EXPECT_FALSE(player.Sees("DownloadDialog"));
    EXPECT_TRUE(player.Sees("Settings"));
    player.PressBack();
    EXPECT_FALSE(player.Sees("Settings"));
    EXPECT_FALSE(player.Sees("ExitDialog"));
    player.PressBack();
    EXPECT_TRUE(player.Sees("ExitDialog"));
    player.PressBack();
    EXPECT_FALSE(player.Sees("ExitDialog"));
    EXPECT_FALSE(GetApplication().isQuitRequested);

    player.PressBack();
    player.Tap("ExitDialog/Yes");
    EXPECT_TRUE(GetApplication().isQuitRequested);
}

TEST_F(MenuStory, SettingsTakeEffectAtOnceAndSurviveARestart) {
    const std::vector<std::string> rows{"Settings/Music", "Settings/Reminders", "Settings/Sound"};
    // Gives the knobs half a second to slide before reading them. They rest at x 111 when on and
    // at 11 when off.
    const auto knobs = [&] {
        player.RunSeconds(0.5);
        std::vector<float> places;
        for (const std::string& row : rows) places.push_back(player.WaitFor(row + "/Knob").rect().anchoredPosition().x);
        return places;
    };
    player.StartGame();
    player.Tap("SettingsButton");
    EXPECT_EQ(GameSessionData::activeDialog->name(), "Settings");
    EXPECT_THAT(knobs(), testing::Each(111));

    for (const std::string& row : rows) player.Tap(row);
    EXPECT_THAT(knobs(), testing::Each(11));
    EXPECT_FALSE(GetAudio().IsTrackPlaying());
    player.Tap("Settings/Privacy");
    EXPECT_THAT(FakeDevice::opener().opened, ElementsAre(GameManager::Instance->config.appData.UrlPrivacyPolicy()));
    player.Tap("Settings/Close");
    EXPECT_FALSE(GameSessionData::activeDialog);

    // The switches are not touched after the restart, so knobs at 11 can only come from saved
    // settings.
    player.RestartGame();
    player.Tap("SettingsButton");
    EXPECT_THAT(knobs(), testing::Each(11));
}

TEST_F(MenuStory, OnlyADeviceThatCanVibrateHasAVibrationSwitch) {
    player.StartGame();
    player.Tap("SettingsButton");
    player.RunSeconds(0.5);
    EXPECT_FALSE(player.Sees("Settings/Vibration"));
    EXPECT_TRUE(player.Sees("Settings/Reminders"));
    player.Screenshot("settings-without-vibration");

    player.deviceOptions.canVibrate = true;
    player.RestartGame();
    player.Tap("SettingsButton");
    player.Tap("Settings/Vibration");
    player.RunSeconds(0.5);
    // One tap brings the knob to the off position, so the switch must have started on. The store
    // has to agree with what is shown.
    EXPECT_EQ(player.WaitFor("Settings/Vibration/Knob").rect().anchoredPosition().x, 11);
    EXPECT_EQ(GetStore().GetInt("VibroKey"), 0);
}

TEST_F(MenuStory, AnEmptyCategoryAndAnEmptyCatalogueExplainThemselves) {
    host.Replace("data.xml", "<data/>");
    player.StartGame();
    EXPECT_TRUE(player.Sees("all/EmptyCategory"));
    player.Screenshot("menu-empty-category");

    // With no pictures but with tags there are still pages, and each can say that it is empty.
    // Without tags there is no page left, so the gallery as a whole has to say so, even after a
    // swipe that has nowhere to go.
    host.Replace("tags.xml", "<tags/>");
    player.RestartGame();
    player.Drag({450, 400}, {100, 400});
    player.RunSeconds(1);
    EXPECT_TRUE(player.Sees("EmptyCatalogue"));
    player.Screenshot("menu-empty-catalogue");
}

}  // namespace
}  // namespace Tessarune
