/*
 * Plays the consent form and what hangs on its answer: analytics, rewarded cards, interstitials
 * and the banner. The fixture asks the device for real ads and real consent, so a first launch
 * stops at the form, and the splash stays until the form is answered or left. Stories go through
 * LaunchToForm and then choose, or take StartAndAgree as a shortcut. Ad callbacks append to one
 * shared list of outcomes, while analytics are judged by the file they leave in the data folder.
 */
#include "core/GameManager.h"
#include "core/ads/RewardedVideo.h"
#include "core/ui/CommonUiManager.h"
#include "engine/audio/AudioOutput.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/DecodedVideo.h"
#include "support/Player.h"
#include "support/TestHost.h"

namespace Tessarune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ServicesStory : public PlayerStory {
protected:
    // Assigned as a whole, so device options not named here fall back to their defaults. This
    // happens before the story's body, and so before any launch.
    ServicesStory() { player.deviceOptions = {.realAds = true, .realConsent = true}; }

    static GameManager& game() { return *GameManager::Instance; }

    void LaunchToForm() {
        player.LaunchGame();
        player.WaitFor("ConsentForm");
        player.RunSeconds(0.5);
    }

    void WaitForSplashToGo() {
        // Gone means that the UI manager holds no splash any longer, not merely that it is out of
        // sight.
        player.WaitUntil("the splash to go", [] { return !game().uiManager->splashScreen; });
    }

    void StartAndAgree() {
        LaunchToForm();
        player.Tap("ConsentForm/Agree");
        WaitForSplashToGo();
    }

    /// Reports an opened picture once analytics have had time to start, and returns what is on file.
    std::string AnalyticsAfterAPicture() {
        player.RunSeconds(6);
        game().analytics->LogOnPicOpen(12, "cat");
        // A file that cannot be read gives an empty string, so a comparison with "" holds both for
        // a missing file and for an empty one.
        return Files::TryRead(player.dataFolder / "analytics.jsonl").value_or("");
    }

    static bool HasAds() { return game().adsManager()->CanShowRewardedAd(RewardedAdType::GetPost); }

    // Nothing clears the outcomes between cards: a second card adds its result behind the first,
    // as in "closed", "complete".
    void AskForRewardedCard() {
        RewardedVideo::Show(RewardedAdType::GetPost, {.onComplete = [this] { outcomes.push_back("complete"); },
                                                      .onClosed = [this] { outcomes.push_back("closed"); },
                                                      .onNotLoaded = [this] { outcomes.push_back("not loaded"); }});
        player.WaitFor("AdCard");
    }

    std::vector<std::string> outcomes;
};

TEST_F(ServicesStory, AgreeingAllowsAdsAndAnalyticsAndIsRemembered) {
    LaunchToForm();
    player.Tap("ConsentForm/PrivacyPolicy");
    EXPECT_THAT(FakeDevice::opener().opened, ElementsAre(HasSubstr("privacy")));
    player.RunSeconds(10);
    ASSERT_TRUE(player.Sees("Splash")) << "the splash waits for an answer";

    // Enter has to count as agreeing: ads become available now, and the event reaches the file
    // after the restart, where no form is answered again.
    player.PressKey(Key::Enter);
    WaitForSplashToGo();
    EXPECT_TRUE(HasAds());

    player.RestartGame();
    // The picture's name on file joins the two arguments of the log call, 12 and "cat".
    EXPECT_THAT(AnalyticsAfterAPicture(), HasSubstr(R"("event":"pic_open","parameters":{"pic_name":"12_cat"})"));
}

class ConsentFormStory : public ServicesStory, public testing::WithParamInterface<Screen> {};

TEST_P(ConsentFormStory, TheLoadingLabelStaysClearOfTheForm) {
    player.options.screen = GetParam();
    LaunchToForm();
    player.RunSeconds(10);
    const Rect label = player.WaitFor("Splash/Loading").rect().ScreenBounds();
    EXPECT_FALSE(label.Overlaps(player.WaitFor("ConsentForm/Card").rect().ScreenBounds()));
    // Screen y grows upwards, so this keeps the label from clearing the form by sliding off the
    // bottom edge.
    EXPECT_GE(label.min().y, 0);
    player.Screenshot(fmt::format("consent-{}x{}", GetParam().width, GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ConsentFormStory,
                         testing::Values(Screen{540, 1170}, Screen{600, 1000}, Screen{768, 1024},
                                         Screen{720, 1280, 80, 40}));

TEST_F(ServicesStory, RefusingAllowsAdsButWritesNothing) {
    LaunchToForm();
    player.Tap("ConsentForm/Disagree");
    WaitForSplashToGo();
    EXPECT_TRUE(HasAds());
    EXPECT_EQ(AnalyticsAfterAPicture(), "");

    // The refusal must outlast the run: the restarted game is given no new answer and still writes
    // nothing.
    player.RestartGame();
    EXPECT_EQ(AnalyticsAfterAPicture(), "");
    EXPECT_FALSE(std::filesystem::exists(player.dataFolder / "crashes"));
}

TEST_F(ServicesStory, BackLeavesTheFormUnansweredUntilTheNextLaunchWithOurOwnCardsAndNoAnalytics) {
    TestHost host;
    player.UseHost(host);
    LaunchToForm();
    player.PressBack();
    WaitForSplashToGo();
    // The Back that dismisses the form must not be taken as a wish to leave the game.
    EXPECT_FALSE(player.Sees("ExitDialog"));
    EXPECT_EQ(AnalyticsAfterAPicture(), "");
    EXPECT_FALSE(std::filesystem::exists(player.dataFolder / "crashes"));
    EXPECT_TRUE(HasAds());

    // The ad-locked picture opens after its card, as after an answer.
    player.Tap("lotus_color");
    player.WaitFor("AdCard");
    // Just past the countdown of five seconds, when the reward can be collected.
    player.RunSeconds(5.1);
    player.Tap("AdCard/Collect");
    player.WaitForScene("ColoringScene");

    // This call is itself a check: it waits for the form, which must come up again because leaving
    // it with Back stored no answer.
    LaunchToForm();
}

TEST_F(ServicesStory, ARewardedCardPaysOnlyAfterItsCountdown) {
    StartAndAgree();
    AskForRewardedCard();
    player.RunSeconds(4.5);
    // Half a second is left of five and the label says 1, so the seconds are rounded up.
    EXPECT_EQ(player.TextOf("AdCard/Seconds"), "1");
    // Back during the countdown closes the card without a reward: "closed" is reported and
    // "complete" is not.
    player.PressBack();
    player.RunSeconds(1);
    EXPECT_THAT(outcomes, ElementsAre("closed"));
    EXPECT_FALSE(player.Sees("AdCard"));
    EXPECT_FALSE(player.Sees("ExitDialog"));

    AskForRewardedCard();
    player.RunSeconds(5.1);
    EXPECT_TRUE(GetAudio().IsPaused());
    player.Tap("AdCard/Collect");
    player.RunSeconds(1);
    EXPECT_THAT(outcomes, ElementsAre("closed", "complete"));
    // With the card gone, no scene transition may be left running, and the sound paused for the
    // card must be back.
    EXPECT_FALSE(game().uiManager->isSceneTransitionActive());
    EXPECT_FALSE(GetAudio().IsPaused());
}

TEST_F(ServicesStory, ARewardedCardDoesNotCountWhileTheGameIsHidden) {
    StartAndAgree();
    AskForRewardedCard();
    player.RunSeconds(2);
    const std::string secondsLeft = player.TextOf("AdCard/Seconds");
    // Two seconds are spent before the pause. The ten hidden seconds would more than finish the
    // countdown if they counted, yet the label must read the same afterwards.
    player.engine().SetPaused(true);
    player.RunSeconds(10);
    player.engine().SetPaused(false);
    EXPECT_EQ(player.TextOf("AdCard/Seconds"), secondsLeft);
    EXPECT_FALSE(player.Sees("AdCard/Collect"));
    // Together with the two seconds before the pause this makes 5.5, enough to pass the five that
    // the card needs.
    player.RunSeconds(3.5);
    player.Tap("AdCard/Collect");
    player.RunSeconds(1);
    EXPECT_THAT(outcomes, ElementsAre("complete"));
}

class MarketStory : public ServicesStory, public testing::WithParamInterface<std::string> {};

// The two markets differ in their store, not in what a video can get.
TEST_P(MarketStory, ALockedPictureOpensAfterAWatchedCardAndAnInterstitialFollowsLater) {
    // The market is merged into the settings before the launch, so the game starts as a build for
    // it.
    player.options.settings.MergeText(fmt::format(R"({{"buildMarket": "{}"}})", GetParam()));
    TestHost host;
    player.UseHost(host);
    StartAndAgree();
    player.Tap("lotus_color");
    player.WaitFor("AdCard");
    player.RunSeconds(1);
    player.Screenshot("ad-locked-picture-" + GetParam());
    // Closed after one second, long before the reward, so the game offers to go on watching
    // instead of opening the picture.
    player.Tap("AdCard/Close");
    player.Tap("RewardedClosedDialog/Watch");
    // No time is run after choosing to watch, so it falls to Tap to wait until the countdown has
    // brought up the button.
    player.Tap("AdCard/Collect");
    player.WaitForScene("ColoringScene");
    EXPECT_THAT(Files::Read(player.dataFolder / "analytics.jsonl"), HasSubstr("11_lotus_color"));

    // Two minutes of colouring make an interstitial due when the player leaves. Back then closes
    // that card, and the way to the menu goes on.
    player.RunSeconds(120);
    player.Tap("TopBar/Back");
    player.WaitFor("AdCard");
    player.PressBack();
    player.WaitForScene("MenuScene");
    EXPECT_TRUE(player.Sees("AdBanner"));

    // It stays unlocked, and it is too soon for another interstitial.
    player.Tap("lotus_color");
    player.WaitForScene("ColoringScene");
}

INSTANTIATE_TEST_SUITE_P(Markets, MarketStory, testing::Values("GooglePlay", "AppGallery"));

TEST_F(ServicesStory, TheBannerStaysOutOfARecording) {
    StartAndAgree();
    // The banner is held back until a first picture has been opened, so the flag must be set
    // before the banner is loaded.
    game().config.SetFirstPictureOpened();
    game().adsManager()->LoadBanner();
    Platform::ScreenRecorder& recorder = *Platform::GetDevice().recorder;
    recorder.Start("clip");
    player.RunSeconds(0.2);
    recorder.Stop();
    // Stop does not mean that the file is complete; decoding has to wait until the recorder has
    // finished writing.
    player.WaitUntil("the video", [&] { return !recorder.IsFinishing(); });

    const Image frame = DecodedVideo::FromFile(player.dataFolder / "clip.mp4").frames.at(0);
    // The recording must lack the strip kept for the banner. With a screen 960 high and an offset
    // of 60, a frame from 898 to 902 high would pass.
    EXPECT_NEAR(frame.height, GetScreen().size().y - game().config.CurrentOffset(), 2);
}

struct Look {
    std::string name;
    Screen screen;
    std::string language;
};

class ServicesLook : public ServicesStory, public testing::WithParamInterface<Look> {
protected:
    void Screenshot(std::string_view subject) {
        player.RunSeconds(1);
        player.Screenshot(fmt::format("{}-{}", subject, GetParam().name));
    }
};

TEST_P(ServicesLook, FormBannerAndCardsFitAndWork) {
    player.options.screen = GetParam().screen;
    player.options.language = GetParam().language;
    LaunchToForm();
    Screenshot("consent");
    player.Tap("ConsentForm/Agree");
    WaitForSplashToGo();
    EXPECT_FALSE(player.Sees("AdBanner")) << "no banner before the first picture";

    game().config.SetFirstPictureOpened();
    player.RestartGame();
    // Measured once in the menu and used again in the colouring scene, where the controls must
    // begin above the banner's upper edge.
    const Rect banner = player.WaitFor("AdBanner").rect().ScreenBounds();
    EXPECT_NEAR(banner.min().y, GetScreen().bottomInset, 0.5);
    // The offset by which the game lifts its content has to match the banner's real height, or the
    // two would overlap or leave a gap.
    EXPECT_NEAR(banner.size().y, game().config.CurrentOffset(), 0.5);
    Platform::DesktopShareSheet(FakeDevice::opener(), FakeDevice::gallery())
        .Share({.url = "https://example.org/"}, game(), {});
    player.WaitFor("Notice");
    Screenshot("ad-banner-menu");
    // This story has no host, so the locked picture's thumbnail fails, and its caption must stay clear of the badge.
    // On the short phone the cell is below the fold; the tablets' smaller cells are the ones that matter.
    if (SceneObject* caption = player.FindVisible("lotus_color/ErrorCaption")) {
        EXPECT_FALSE(
            caption->rect().ScreenBounds().Overlaps(player.WaitFor("lotus_color/AdIcon").rect().ScreenBounds()));
    }
    player.Tap("AdBanner");
    // The share above carried a link and no file, so it opened no folder, and the market page is
    // the sole entry.
    EXPECT_THAT(FakeDevice::opener().opened, ElementsAre(HasSubstr(game().config.appData.MarketScheme())));

    player.OpenPicture("fox_color");
    Screenshot("ad-banner-coloring");
    EXPECT_GE(player.WaitFor("GradientTab").rect().ScreenBounds().min().y, banner.max().y);
    EXPECT_GE(player.WaitFor("Palette/Basic/3").rect().ScreenBounds().min().y, banner.max().y);

    game().adsManager()->ShowInterstitial([this] { outcomes.push_back("interstitial"); });
    Screenshot("ad-card");
    // An interstitial can be closed without waiting for a countdown, and closing it is what lets
    // the callback run.
    player.Tap("AdCard/Close");
    EXPECT_THAT(outcomes, ElementsAre("interstitial"));

    AskForRewardedCard();
    Screenshot("ad-countdown");
    // Waiting for the button lets the countdown finish, so the next picture shows the card with
    // its reward ready.
    player.WaitFor("AdCard/Collect");
    Screenshot("ad-reward");
}

INSTANTIATE_TEST_SUITE_P(Screens, ServicesLook,
                         testing::Values(Look{"phone", kPhone, "en"}, Look{"notch", {540, 960, 36, 24}, "ru"},
                                         Look{"slim", kSlimTablet, "es"}, Look{"wide", kWideTablet, "pt"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Tessarune
