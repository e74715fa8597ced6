/*
 * Runs the whole game against a fake ad network and checks what the ads manager reports, when it
 * allows a show and what it requests. StartWithAds launches the game with ads available, Show
 * starts an ad behind the transition cover, and Play feeds the network's events in from a script.
 * The callbacks given to the manager write their names into outcomes, which the tests compare.
 * Show clears that list first, so it holds the results of the latest show.
 */
#include "core/ads/AdsManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/storage/KeyValueStore.h"
#include "support/RootObjectTest.h"

namespace Tessarune {
namespace {

using testing::ElementsAre;

class AdsTest : public RootObjectTest {
protected:
    static FakeAds& network() { return FakeDevice::ads(); }
    static Core::AdsManager& ads() { return *game().adsManager(); }

    void StartWithAds() {
        // The network's flags are set after the launch, which brings a fresh fake, and before the
        // splash ends, while the game is still starting its services.
        LaunchGame();
        network().hasInterstitials = network().hasRewarded = network().hasBanners = true;
        network().bannerHeight = 64;
        ASSERT_TRUE(RunUntil([] { return !ui().splashScreen; }));
    }

    // The returned action keeps its own copy of the name, so it can run long after this call has
    // returned.
    Action Note(std::string outcome) {
        return [this, outcome] { outcomes.push_back(outcome); };
    }

    /// Behind the cover, as the game does it, so that the sound is paused when the show begins.
    void Show(bool rewarded) {
        outcomes.clear();
        ui().AnimateTransitionAndDoAction(true, [this, rewarded] {
            // An interstitial has one callback, which also serves for a failure; a rewarded ad
            // tells complete, closed and not loaded apart.
            if (!rewarded) return ads().ShowInterstitial(Note("closed"));
            ads().ShowRewarded(RewardedAdType::GetPost, Note("complete"), Note("closed"), Note("not loaded"), "");
        });
        // Long enough for the cover to close and the show to begin. The cover is then removed at
        // once, so it does not linger over the next step.
        RunSeconds(2.5);
        ui().HideTransitionImageImmediate();
    }

    /// One letter for each step: reward, close, fail, a short wait and a long one.
    void Play(std::string_view script) {
        // Letters outside the script's set do nothing. The four seconds at the end give late
        // reports time to arrive, so a second outcome would show up in the list.
        for (const char step : script) {
            if (step == 'R') network().Reward();
            if (step == 'C') network().Close();
            if (step == 'F') network().FailToShow();
            if (step == '.') RunSeconds(0.4);
            if (step == '_') RunSeconds(1);
        }
        RunSeconds(4);
    }

    std::vector<std::string> outcomes;
};

// The network may repeat its reports or send them in an odd order, and exactly one callback must
// still run. The sound is paused during the show and plays again after it.
TEST_F(AdsTest, WhateverTheNetworkReportsAShowHasOneOutcomeAndTheSoundReturns) {
    struct Case {
        bool rewarded;
        std::string script;
        std::string outcome;
    };
    // A reward may trail the close a little: in "C.R" it comes after 0.4 seconds and counts, in
    // "C_R" after a full second and comes too late. A reward already given outlasts a failure, as
    // in "RF", and in "FFCR" the first failure settles the result.
    const Case cases[] = {
        {true, "RC", "complete"},     {true, "C.R", "complete"}, {true, "RRCC", "complete"}, {true, "RF", "complete"},
        {true, "C", "closed"},        {true, "CC", "closed"},    {true, "C_R", "closed"},    {true, "CF", "closed"},
        {true, "FFCR", "not loaded"}, {false, "CCF", "closed"},  {false, "FFC", "closed"},
    };
    StartWithAds();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.script);
        const std::size_t shows = network().shows.size();
        Show(test.rewarded);
        ASSERT_EQ(network().shows.size(), shows + 1) << "the ad of the last case was not replaced";
        ASSERT_TRUE(GetAudio().IsPaused());
        Play(test.script);
        EXPECT_THAT(outcomes, ElementsAre(test.outcome));
        EXPECT_FALSE(GetAudio().IsPaused());
    }
    // One for each case that ends in complete: "RC", "C.R", "RRCC" and "RF". The doubled reward
    // counts once and the late one not at all.
    EXPECT_EQ(GetStore().GetInt("RewardedWatchedKey"), 4);
}

// Two ways to have no ad: the network starts but has nothing to offer, or its start is never
// finished. The splash must end in both, and a caller must get its callback, or the game would
// wait behind the cover without sound.
TEST_F(AdsTest, AShowWithNothingToShowEndsAtOnceAndTheSoundReturns) {
    for (const std::string_view reason : {"nothing loads", "never started"}) {
        SCOPED_TRACE(reason);
        LaunchGame();
        network().finishesStart = reason != "never started";
        ASSERT_TRUE(RunUntil([] { return !ui().splashScreen; }));
        EXPECT_EQ(ads().adsInitializationCompleted, reason == "nothing loads");

        for (const bool rewarded : {false, true}) {
            Show(rewarded);
            RunSeconds(4);
            EXPECT_THAT(outcomes, ElementsAre(rewarded ? "not loaded" : "closed"));
            EXPECT_FALSE(GetAudio().IsPaused());
        }
    }
}

TEST_F(AdsTest, EitherMarketServesTheDevicesAdsUnderItsOwnUnitIds) {
    // Both sets of unit ids are present in each run, so the market setting alone decides which set
    // is used.
    options.settings.MergeText(R"({"ads": {"androidBannerUnitId": "play/banner", "androidRewardedUnitId": "play/video",
        "androidInterstitialUnitId": "play/card", "bannerUnitIdAppGallery": "gallery/banner",
        "rewardedUnitIdAppGallery": "gallery/video", "interstitialUnitIdAppGallery": "gallery/card"}})");
    for (const std::string market : {"GooglePlay", "AppGallery"}) {
        SCOPED_TRACE(market);
        options.settings.MergeText(fmt::format(R"({{"buildMarket": "{}"}})", market));
        StartWithAds();
        game().config.SetFirstPictureOpened();
        ads().LoadBanner();
        const std::string prefix = market == "GooglePlay" ? "play/" : "gallery/";
        std::vector<std::string> units;
        for (const Platform::AdRequest& request : network().requests) units.push_back(request.unitId);
        // Each also accepts an empty list; the next check makes sure that all three kinds were
        // requested.
        EXPECT_THAT(units, testing::Each(testing::StartsWith(prefix)));
        EXPECT_THAT(units, testing::IsSupersetOf({prefix + "video", prefix + "card", prefix + "banner"}));

        EXPECT_TRUE(ads().CanShowInterstitialAd());
        Show(false);
        Play("C");
        EXPECT_THAT(outcomes, ElementsAre("closed"));
        Show(true);
        Play("RC");
        EXPECT_THAT(outcomes, ElementsAre("complete"));
        EXPECT_THAT(network().shows,
                    ElementsAre(Platform::FullScreenAdKind::Interstitial, Platform::FullScreenAdKind::Rewarded));
    }
}

// Play adds 4 seconds after the close, so the checks fall at 4 + 115 = 119 seconds, still too
// early, and at 121, when an interstitial is allowed again. A rewarded ad starts the same wait,
// and a show that failed does not.
TEST_F(AdsTest, InterstitialsWaitForAFirstPictureAndKeepTheirDistanceFromEveryFullScreenAd) {
    StartWithAds();
    EXPECT_FALSE(ads().CanShowInterstitialAd());
    game().config.SetFirstPictureOpened();
    EXPECT_TRUE(ads().CanShowInterstitialAd());

    Show(false);
    Play("F");
    EXPECT_TRUE(ads().CanShowInterstitialAd()) << "an ad that was never seen does not count";

    for (const bool rewarded : {false, true}) {
        Show(rewarded);
        Play("RC");
        RunSeconds(115);
        EXPECT_FALSE(ads().CanShowInterstitialAd());
        RunSeconds(2);
        EXPECT_TRUE(ads().CanShowInterstitialAd());
    }
}

// Nothing was available during the start, so the first load failed. Asking whether an ad can be
// shown answers no but also starts a new load, which is ready two frames later.
TEST_F(AdsTest, AFailedLoadIsTriedAgainWhenAnAdIsAskedFor) {
    StartGame();
    network().hasRewarded = true;
    EXPECT_FALSE(ads().CanShowRewardedAd(RewardedAdType::GetPost));
    RunFrames(2);
    EXPECT_TRUE(ads().CanShowRewardedAd(RewardedAdType::GetPost));
}

// Before the first picture is opened no banner is made, even in the colouring scene. After it, the
// menu and the colouring scene make one each, and the banner's height of 64 becomes the layout
// offset.
TEST_F(AdsTest, TheBannerComesAfterTheFirstPictureAndIsRenewedWithEachScene) {
    StartWithAds();
    GetStage().LoadSceneNow(game().config.scenesConfig.coloringScene);
    EXPECT_EQ(network().bannersMade, 0);

    game().config.SetFirstPictureOpened();
    GetStage().LoadSceneNow(game().config.scenesConfig.menuScene);
    GetStage().LoadSceneNow(game().config.scenesConfig.coloringScene);
    EXPECT_EQ(network().bannersMade, 2);
    EXPECT_TRUE(network().isBannerShown);
    EXPECT_EQ(game().config.CurrentOffset(), 64);

    StartWithAds();
    EXPECT_TRUE(network().isBannerShown) << "a returning player gets it when the splash ends";
}

TEST_F(AdsTest, AChildDirectedBuildMarksEveryRequest) {
    options.settings.MergeText(R"({"ads": {"childDirected": true}})");
    StartWithAds();
    game().config.SetFirstPictureOpened();
    ads().LoadBanner();

    EXPECT_TRUE(network().starts.at(0).isChildDirected);
    EXPECT_EQ(network().starts.at(0).maxContentRating, "G");
    // Fixes the number of requests, so the loop below cannot pass over an empty list.
    ASSERT_EQ(network().requests.size(), 3);
    for (const auto& request : network().requests) EXPECT_EQ(request.extras.at("npa"), "1");
}

}  // namespace
}  // namespace Tessarune
