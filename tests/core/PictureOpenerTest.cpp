/*
 * Opens pictures through the free, rewarded video and download paths, and checks the loaded scene,
 * the unlocked items, the active dialog and the cover at each stage. Start launches the game and
 * then puts a scripted ads manager in its place, so a test decides how the next advert ends.
 * Opening goes on while RunSeconds moves the game forward, so a check placed before that call sees
 * the state in between. Dialogs are worked through the global active dialog, so each step depends
 * on the one before it having left the right dialog on screen.
 */
#include "core/utils/PictureOpener.h"

#include "core/ads/RewardedVideo.h"
#include "core/dialogs/DownloadingBundleDialog.h"
#include "core/session/GameSessionData.h"
#include "support/RootObjectTest.h"
#include "support/TestHost.h"

namespace Tessarune {
namespace {

using PictureOpener::Unlock;

// The callbacks run inside the Show calls, so an advert is over by the time the call returns and
// no test has to wait for one.
struct ScriptedAds : Core::AdsManager {
    enum class Video { Unavailable, Watched, Closed, FailsToShow };

    Video video = Video::Unavailable;
    bool hasInterstitial = false;
    int interstitials = 0;

    bool CanShowInterstitialAd() override { return hasInterstitial; }
    void ShowInterstitial(Action onClosed) override {
        ++interstitials;
        onClosed();
    }
    bool CanShowRewardedAd(RewardedAdType) override { return video != Video::Unavailable; }
    // Runs exactly one callback. Unavailable is already refused by CanShowRewardedAd, while
    // FailsToShow passes that check and ends here in notLoaded, so the two reach the same dialog
    // by different routes.
    void ShowRewarded(RewardedAdType, Action onComplete, Action onClosed, Action notLoaded,
                      const std::string&) override {
        (video == Video::Watched ? onComplete : video == Video::Closed ? onClosed : notLoaded)();
    }
};

class OpeningAPicture : public RootObjectTest {
protected:
    const ItemToSave fox{10, "fox_color"};
    Handle<ScriptedAds> ads;

    // Called by the tests and not by a constructor, because the download tests must merge their
    // settings before the game starts and one test starts it twice.
    void Start() {
        StartGame();
        ads = NewObject().Add<ScriptedAds>();
        game().googlePlayAdsManager = ads;
    }

    // Needs a started game whose catalogue has at least one item that is not offline, since the
    // search result is dereferenced directly.
    static ItemToSave PictureOnTheHostOnly() {
        const auto& item = *std::ranges::find(game().itemsData->allItems, false, &XmlItem::isOffline);
        return {item->categoryId, item->itemName};
    }

    // The scene is checked first, so the session's Item is not dereferenced when no picture was
    // opened.
    static bool IsOpen(const ItemToSave& picture) {
        return GetStage().IsSceneLoaded("ColoringScene") &&
               picture.Is(GameSessionData::CollectionId, GameSessionData::Item->itemName);
    }
    static bool IsUnlocked(const ItemToSave& picture) {
        return game().itemsData->savedData().HasUnlockedItem(picture.collectionId, picture.itemName);
    }
    static std::string ShownDialog() {
        return GameSessionData::activeDialog ? GameSessionData::activeDialog->name() : "";
    }

    void Click(std::string_view buttonPath) {
        GameSessionData::activeDialog->Find(buttonPath)->Get<Button>()->onClick();
        RunSeconds(3);
    }
};

TEST_F(OpeningAPicture, OneOnTheDeviceOpensBehindTheCoverAfterAnyInterstitial) {
    // Start creates a new ads object in each pass, so the interstitial count begins at zero both
    // times.
    for (const bool hasInterstitial : {false, true}) {
        Start();
        ads->hasInterstitial = hasInterstitial;
        PictureOpener::OpenFree(fox, Unlock::AtOnce);
        EXPECT_EQ(ShownDialog(), "");
        RunSeconds(3);
        EXPECT_TRUE(IsOpen(fox) && IsUnlocked(fox) && ui().isSceneTransitionActive());
        EXPECT_EQ(GameSessionData::CollectionName, "animals");
        EXPECT_EQ(ads->interstitials, hasInterstitial ? 1 : 0);
    }
}

TEST_F(OpeningAPicture, AFullDiskDoesNotStandInTheWay) {
    Start();
    Files::SetFaultHook([](const Path&, Files::WriteStep) { return true; });
    PictureOpener::OpenFree(fox, Unlock::AtOnce);
    // The hook is cleared before time moves on, so only writes made inside OpenFree itself fail.
    Files::SetFaultHook({});
    RunSeconds(1);
    EXPECT_TRUE(IsOpen(fox));
    EXPECT_TRUE(log.Contains("was not saved"));
}

TEST_F(OpeningAPicture, ALockedOneOpensOnlyAfterAWholeVideoHoweverManyTriesItTakes) {
    using enum ScriptedAds::Video;
    constexpr std::string_view kNotLoaded = "RewardedNotLoadedDialog";
    constexpr std::string_view kClosed = "RewardedClosedDialog";
    Start();
    // A different type is set first, so the check below proves that opening the picture changed
    // it.
    ads->rewardedAdTypeNowShowed = RewardedAdType::GetPost;
    PictureOpener::OpenAfterRewardedVideo(fox);
    ASSERT_EQ(ShownDialog(), kNotLoaded);
    EXPECT_EQ(ads->rewardedAdTypeNowShowed, RewardedAdType::GetAdPicture);

    const auto tryAgain = [&](ScriptedAds::Video video) {
        ads->video = video;
        // The two dialogs name their button differently, so the path is chosen by the dialog that
        // is on screen now.
        Click(ShownDialog() == kClosed ? "Card/Buttons/Watch" : "Card/Buttons/Retry");
    };
    // Beginning at the not-loaded dialog, this order passes from each dialog to itself and to the
    // other: Closed after FailsToShow, Closed after Closed, then Unavailable after Closed.
    for (const auto video : {Unavailable, FailsToShow, Closed, Closed, Unavailable, Closed, FailsToShow}) {
        tryAgain(video);
        ASSERT_EQ(ShownDialog(), video == Closed ? kClosed : kNotLoaded);
        EXPECT_FALSE(ui().isSceneTransitionActive() || IsUnlocked(fox));
    }
    tryAgain(Watched);
    EXPECT_EQ(ShownDialog(), "");
    EXPECT_TRUE(IsOpen(fox) && IsUnlocked(fox) && ui().isSceneTransitionActive());
}

TEST_F(OpeningAPicture, AnyOtherRewardTakesTheCoverAway) {
    Start();
    ads->video = ScriptedAds::Video::Watched;
    int rewards = 0;
    // Here the cover must be gone after the reward, whereas a reward that opens a picture leaves
    // it up over the new scene.
    RewardedVideo::Show(RewardedAdType::GetPost, {.onComplete = [&] { ++rewards; }});
    RunSeconds(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(ui().isSceneTransitionActive());
}

TEST_F(OpeningAPicture, AFailedDownloadCanBeRetried) {
    TestHost host;
    options.settings.MergeText(host.ClientConfig());
    Start();
    const ItemToSave picture = PictureOnTheHostOnly();
    host.CutShort(".asset");
    PictureOpener::OpenFree(picture, Unlock::AfterDownload);
    EXPECT_EQ(ui().downloadDialog->progressText->text(), "0%");
    RunSeconds(3);
    ASSERT_TRUE(ui().downloadDialog->retryButton->IsActiveAndEnabled());
    // With AfterDownload the unlock waits for the files, so a failed attempt must leave no trace
    // in the saved data.
    EXPECT_FALSE(IsUnlocked(picture));

    host.Heal();
    Click("Card/NotLoaded/Buttons/Retry");
    EXPECT_EQ(ShownDialog(), "");
    EXPECT_TRUE(IsOpen(picture) && IsUnlocked(picture));
}

TEST_F(OpeningAPicture, ACancelledDownloadOpensNothing) {
    TestHost host;
    options.settings.MergeText(host.ClientConfig());
    Start();
    PictureOpener::OpenFree(PictureOnTheHostOnly(), Unlock::AtOnce);
    // No time runs between opening and this click, so the download is cancelled before it can
    // finish.
    Click("Card/Loading/Cancel");
    EXPECT_EQ(ShownDialog(), "");
    EXPECT_TRUE(GetStage().IsSceneLoaded("MenuScene"));
}

}  // namespace
}  // namespace Tessarune
