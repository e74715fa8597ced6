/*
 * Plays whole publications against a fake host: a player colours a picture, finishes it, opens the
 * community dialog and publishes, votes or looks at other versions. The fixture's helpers chain
 * these steps, and Hold and Release bracket the stories that need a request left hanging. The host
 * keeps its pictures and votes while the game quits and starts again, which lets one test play two
 * players in turn. Results are read from the screen, from the requests the host received and from
 * the player's stored posts, which start at two a day and drop by one with each successful upload.
 */
#include "coloring/ColoringFreeModeManager.h"
#include "coloring/finish/FinishCommunityDialog.h"
#include "core/GameManager.h"
#include "core/ads/AdsManager.h"
#include "core/dialogs/RewardedVideoNotLoaded.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "core/ui/CommonUiManager.h"
#include "engine/image/Png.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "remote/PlayerItems.h"
#include "stories/MenuStory.h"
#include "support/Contrast.h"

namespace Tessarune {
namespace {

using Common::PlayerItems;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Color32 kTeal{40, 180, 170};
constexpr const char* kTulip = "11_tulip_color";
// This and the next constant are pieces of request addresses. The host matches them both to spoil
// answers and to list the requests it has received.
constexpr const char* kVersionsRequest = "get_by=picture_id";
constexpr const char* kUploaderRequest = "/uploader/";
/// Every frame of the finish show is drawn and encoded, which is slow at full size.
constexpr Screen kSmallPhone{270, 584};
// Enough of the tulip to pass the rule that half must be coloured; the three regions of
// kFewRegions are not enough on a fresh picture.
constexpr int kMostRegions = 28;
constexpr int kFewRegions = 3;

class PublicationStory : public MenuStory {
protected:
    PublicationStory() { player.options.screen = kSmallPhone; }

    static GameManager& game() { return *GameManager::Instance; }
    static Coloring::FinishCommunityDialog& Dialog() {
        return *GetStage().FindActive<Coloring::FinishCommunityDialog>();
    }

    void ColorAndFinish(int regionCount) {
        constexpr int kRegionsPerColor = 4;
        int filled = 0;
        for (const int region : player.LargestRegions(regionCount)) {
            // The counter has already gone up when the colour is worked out: the first region
            // gives 9 - 1/4 = 9, the fifth 9 - 5/4 = 8, and the 25th of 28 gives 3. More than 40
            // regions would ask for a colour below 0.
            if (filled++ % kRegionsPerColor == 0)
                player.Tap(fmt::format("Palette/Basic/{}", 9 - filled / kRegionsPerColor));
            player.TapAt(player.PointOfRegion(region));
            player.RunSeconds(0.4);
        }
        player.Tap("TopBar/Done");
        player.WaitFor("BottomPanel/Community");
    }

    void OpenDialog() {
        player.Tap("BottomPanel/Community");
        player.RunSeconds(kSettleSeconds);
    }

    // Works from a game that is not running yet as well as from a running one; the stories use it
    // both ways. Colouring from an earlier call still counts, so a later call may pass a small
    // number.
    void FinishTulipAndOpenDialog(int regionCount = kMostRegions) {
        player.OpenPicture("tulip_color");
        ColorAndFinish(regionCount);
        OpenDialog();
    }

    /// Gives the toast's text, once the toast has gone.
    std::string TapPublish() {
        player.Tap("Actions/Publish");
        // The text has to be read before the wait, which ends only when the toast is gone. Without
        // that wait, a second call could read the toast of the first.
        const std::string toast = player.TextOf("Picture/Toast");
        player.WaitUntil("the toast to go", [this] { return !player.Sees("Picture/Toast"); });
        return toast;
    }

    /// Sideways, as far as this share of the screen's height, as the community popup's story pulls its strip.
    void PullStrip(float shareOfHeight) {
        const Vec2 start = player.CenterOf("Versions");
        player.Drag(start, start + Vec2(shareOfHeight * GetScreen().size().y, 0), 0.3, 0.2);
        player.RunSeconds(kSettleSeconds);
    }

    /// Requests that match get no answer, while the game runs on, until Release.
    void Hold(std::string piece) {
        host.Stall(std::move(piece));
        // The player must stop waiting for outstanding work, since the stalled request would not
        // finish. Each Hold therefore needs a Release, which turns the waiting back on and gives
        // the late answers half a second to arrive.
        player.waitsForWork = false;
    }

    void Release() {
        host.Heal();
        player.waitsForWork = true;
        player.RunSeconds(0.5);
    }

    std::size_t Posted() const {
        // Other requests can match the same piece of address, so only the posts are counted.
        // Pictures and votes both count.
        return std::ranges::count(host.Requests(kUploaderRequest), true, &Host::Request::isPost);
    }
};

TEST_F(PublicationStory, OnePlayerPublishesAnotherLikesAndColoursAndTheFirstSeesTheLike) {
    FinishTulipAndOpenDialog();
    EXPECT_TRUE(player.Sees("NoVersions/Empty"));
    EXPECT_EQ(TapPublish(), "Your art is published!");
    EXPECT_EQ(player.TextOf("Posts/Count"), "1");
    EXPECT_TRUE(player.Sees("Versions/YourArt"));
    EXPECT_FALSE(player.Sees("Actions/Publish"));
    player.Tap("Actions/Like");
    EXPECT_EQ(player.TextOf("Picture/Toast"), "You can’t like your own art");
    const std::string first = GameSessionData::UserId().value();
    const Color32 firstsColor = player.ColorAt(player.CenterOf("MainImage"));
    player.QuitGame();

    const EngineOptions firstsDevice = player.options;
    const TempFolder secondFolder;
    // The second player needs a data folder of their own and another seed, so that no identity is
    // carried over; the assertion below stops the test if the two ids still match. The folder
    // object must outlive this player's run.
    player.options.application.dataFolder = secondFolder.path();
    ++player.options.seed;
    player.StartGame();
    ASSERT_NE(GameSessionData::UserId().value(), first);
    GoToTabs({"community"});
    player.Tap("community/tulip_color");
    player.RunSeconds(kSettleSeconds);
    EXPECT_EQ(player.ColorAt(player.CenterOf("MainImage")), firstsColor);
    player.Tap("Actions/Like");
    player.Tap("Actions/Color");
    player.WaitForScene("ColoringScene");

    ColorAndFinish(kFewRegions);
    OpenDialog();
    EXPECT_EQ(TapPublish(), "Color at least half to publish");
    player.Tap("Versions/" + first);
    EXPECT_EQ(player.TextOf("Picture/Likes"), "1");
    player.Tap("Actions/Like");
    EXPECT_EQ(player.TextOf("Picture/Toast"), "You’ve already rated this one");
    // The refusals sent nothing: neither the like of one's own art, nor the publication with too
    // little coloured, nor the second vote adds a post.
    EXPECT_EQ(Posted(), 2) << "one picture and one vote";
    player.QuitGame();

    // Restores the folder and the seed together, so the first player returns with the old id and
    // sees the like gained in the meantime.
    player.options = firstsDevice;
    player.StartGame();
    player.RunSeconds(kSettleSeconds);
    EXPECT_EQ(player.TextOf("LikesButton/Added"), "+1");
}

TEST_F(PublicationStory, WithTheSettingsUnreadableNothingGoesOutUnderAStrangersIdAndThePlayerIsTold) {
    FinishTulipAndOpenDialog();
    EXPECT_EQ(TapPublish(), "Your art is published!");
    player.QuitGame();
    const std::size_t posted = Posted();
    const Path store = player.dataFolder / "store.json";
    const std::string storeBefore = Files::Read(store);

    // The hook holds a reference to a local path and stays in force until it is replaced. It must
    // be cleared before the last read of the store, which would otherwise fail as well.
    Files::SetReadFaultHook([&store](const Path& path) { return path == store; });
    player.StartGame();
    player.WaitFor("StorageNoticeDialog/SettingsNotSaved");
    player.Tap("StorageNoticeDialog/Ok");
    const std::string off = "Off for now: your settings couldn’t be read";
    // The player's own picture, which this run cannot tell from a stranger's.
    GoToTabs({"community"});
    player.Tap("community/tulip_color");
    player.RunSeconds(kSettleSeconds);
    player.Tap("Actions/Like");
    EXPECT_EQ(player.TextOf("Picture/Toast"), off);
    player.Screenshot("community-off-without-settings");
    player.Tap("Actions/Color");
    player.WaitForScene("ColoringScene");
    // Colours enough to publish, so that the refusal below can come only from the unreadable
    // settings and not from the rule about half the picture.
    ColorAndFinish(kMostRegions);
    OpenDialog();
    EXPECT_FALSE(player.Sees("Posts/Count")) << "the player's own count is not known";
    EXPECT_EQ(TapPublish(), off);
    EXPECT_EQ(Posted(), posted) << "neither a vote nor a picture";
    player.QuitGame();
    Files::SetReadFaultHook({});
    EXPECT_TRUE(Files::Read(store) == storeBefore);
}

TEST_F(PublicationStory, APublicationMakesACommunityPageThatFoundNothingAskAgain) {
    player.StartGame();
    GoToTabs({"community"});
    EXPECT_TRUE(player.Sees("NoPictures"));

    FinishTulipAndOpenDialog();
    EXPECT_EQ(TapPublish(), "Your art is published!");
    player.PressBack();
    player.Tap("Front/Home");
    player.WaitForScene("MenuScene");
    // Goes by way of another tab, so that the community tab is entered anew even if the menu came
    // back with it open.
    GoToTabs({"all", "community"});
    player.WaitFor("community/tulip_color");
    EXPECT_FALSE(player.Sees("NoPictures"));
}

TEST_F(PublicationStory, AFailedPublicationCostsNothingAndRecordsNothing) {
    host.Fail(kVersionsRequest);
    FinishTulipAndOpenDialog();
    EXPECT_TRUE(player.Sees("NoVersions/Failed"));

    const Path preview = Pathes::GetPathToCurrentPreviewFreeMode();
    // Kept because the last fault deletes the preview. The file is written back later, as the
    // final publication has to send it.
    const std::string png = Files::Read(preview);
    // The faults cover a refused request, an answer that arrives but is not the expected one, a
    // host that is down, and a missing picture file. They are healed only after the loop, so their
    // order matters: the last one runs with the host still stopped.
    for (const Action& fault : std::initializer_list<Action>{
             [&] { host.Fail(kUploaderRequest); },
             [&] { host.Replace(kUploaderRequest, "<html>Welcome</html>"); },
             [&] { host.Stop(); },
             [&] { std::filesystem::remove(preview); },
         }) {
        fault();
        EXPECT_EQ(TapPublish(), "Couldn’t publish. Try again");
    }
    EXPECT_EQ(PlayerItems::Posts(), 2);
    EXPECT_THAT(game().publishedImagesData.files, IsEmpty());

    Files::Write(preview, png);
    host.Heal();
    host.Start();
    // The version list failed when the dialog opened, and this pull makes it ask again now that
    // the host answers.
    PullStrip(0.22f);
    player.WaitFor("NoVersions/Empty");

    // A success that follows hard on a failure is not hidden by its toast.
    host.Fail(kUploaderRequest);
    // TapPublish would wait for the failure toast to go. A plain tap keeps that toast on screen,
    // so the second publication has to replace it.
    player.Tap("Actions/Publish");
    player.WaitFor("Toast/Failed");
    host.Heal();
    player.Tap("Actions/Publish");
    player.RunSeconds(0.5);
    EXPECT_TRUE(player.Sees("Toast/Published"));
}

// The strip here asks again after the very pull that the community popup's strip asks for: about a fifth of the
// screen's height of the finger's travel.
TEST_F(PublicationStory, AFailedListAsksAgainAfterThePullThatThePopupAsksFor) {
    host.Fail(kVersionsRequest);
    FinishTulipAndOpenDialog();
    ASSERT_TRUE(player.Sees("NoVersions/Failed"));
    host.Heal();
    // The host keeps counting from the opening of the dialog, so the failed first request is the
    // 1. A pull of 0.15 adds none, and one of 0.22 adds the second, which puts the limit between
    // them.
    for (const auto& [shareOfHeight, requests] : {std::pair{0.15f, 1u}, {0.22f, 2u}}) {
        PullStrip(shareOfHeight);
        EXPECT_THAT(host.Requests(kVersionsRequest), SizeIs(requests)) << shareOfHeight;
    }
    EXPECT_TRUE(player.Sees("NoVersions/Empty"));
}

TEST_F(PublicationStory, AHostThatFallsSilentFailsTheUploadAndGivesTheButtonBack) {
    FinishTulipAndOpenDialog();
    Hold(kUploaderRequest);
    player.Tap("Actions/Publish");
    // The upload is given up after about ten seconds without an answer: it still shows at 9.5 s
    // and is gone at 10.5 s.
    player.RunSeconds(9.5);
    EXPECT_TRUE(player.Sees("Uploading"));
    player.RunSeconds(1);
    EXPECT_FALSE(player.Sees("Uploading"));
    EXPECT_EQ(player.TextOf("Picture/Toast"), "Couldn’t publish. Try again");
    EXPECT_EQ(PlayerItems::Posts(), 2);

    Release();
    player.RunSeconds(4);
    player.Tap("Actions/Publish");
    player.RunSeconds(0.5);
    EXPECT_TRUE(player.Sees("Toast/Published"));
    // Two posts less one: the upload that was given up is not charged, even after the host answers
    // again.
    EXPECT_EQ(PlayerItems::Posts(), 1);
}

TEST_F(PublicationStory, AnUploadThatOutlivesItsDialogOrSceneIsRecordedAndCostsOnePost) {
    FinishTulipAndOpenDialog();
    // Taken before the upload starts, so that both taps land on the same spot without looking for
    // the button, which may no longer be there for the second. That second tap must not start
    // another upload; a single post is counted below.
    const Vec2 publish = player.CenterOf("Actions/Publish");
    Hold(kUploaderRequest);
    player.TapAt(publish);
    player.TapAt(publish);
    EXPECT_TRUE(player.Sees("Uploading"));
    player.Tap("PublicationDialog/Close");
    player.RunSeconds(0.5);
    Release();
    EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), "Your art is published!");
    player.Screenshot("publication-announced-after-its-dialog");
    // A save on the same screen is told in the same notice, which takes the place of the earlier message.
    player.Tap("SaveImage");
    player.RunSeconds(0.5);
    EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), "Saved to your gallery");
    EXPECT_FALSE(player.Sees("FinishScreen/Toast"));
    EXPECT_EQ(Posted(), 1);
    EXPECT_EQ(PlayerItems::Posts(), 1);
    EXPECT_THAT(game().publishedImagesData.files, SizeIs(1));
    OpenDialog();
    EXPECT_FALSE(player.Sees("Actions/Publish"));
    EXPECT_FALSE(player.Sees("Uploading"));

    // One more region is enough, since the 28 coloured earlier still count. This second upload
    // spends the last of the two posts, although the dialog's scene is gone when the answer comes.
    FinishTulipAndOpenDialog(1);
    Hold(kUploaderRequest);
    player.Tap("Actions/Publish");
    game().LoadMenuScene();
    player.WaitUntil("the menu", [] { return GetStage().IsSceneLoaded("MenuScene"); });
    Release();
    EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), "Your art is published!");
    player.Screenshot("publication-announced-in-the-menu");
    EXPECT_EQ(PlayerItems::Posts(), 0);
}

TEST_F(PublicationStory, PublishingAgainTakesThePlaceOfTheEarlierVersion) {
    player.StartGame();
    const std::string me = GameSessionData::UserId().value();
    // The old version needs both halves: the picture on the host and the player's own record of
    // it, which makes the button say "Publish again". Its flat teal and its one like tell it apart
    // from the new version.
    game().AddPublishedImageToData(host.Publish(kTulip, me, Png::Encode(Image(8, 8, kTeal))));
    host.Like(kTulip, me);
    FinishTulipAndOpenDialog();
    EXPECT_EQ(player.TextOf("Actions/Publish"), "Publish again");
    const Color32 newColor = player.ColorAt(player.CenterOf("MainImage"));

    // The player looks at the old version while the new one is on its way.
    Hold(kUploaderRequest);
    player.Tap("Actions/Publish");
    player.Tap("Versions/" + me);
    EXPECT_EQ(player.TextOf("Picture/Likes"), "1");
    Release();
    player.RunSeconds(kSettleSeconds);
    // The old entry must be replaced, not joined by a second one. The open view follows too: the
    // likes go from 1 to 0 and the large picture takes the new colour.
    EXPECT_THAT(Dialog().strip->items(), SizeIs(1));
    EXPECT_EQ(player.TextOf("Picture/Likes"), "0");
    EXPECT_EQ(player.ColorAt(player.CenterOf("MainImage")), newColor);
    EXPECT_NE(player.ColorAt(player.CenterOf("Versions/" + me)), kTeal);
}

TEST_F(PublicationStory, AFailedVoteIsTakenBackAndOneInFlightIsNotRepeated) {
    host.Publish(kTulip, "ann", Png::Encode(Image(8, 8, kTeal)));
    FinishTulipAndOpenDialog(kFewRegions);
    player.Tap("Versions/ann");
    player.RunSeconds(1);
    EXPECT_EQ(player.ColorAt(player.CenterOf("MainImage")), kTeal);

    host.Fail("liker.php");
    player.Tap("Actions/Like");
    player.RunSeconds(0.5);
    EXPECT_EQ(player.TextOf("Picture/Likes"), "0");
    host.Heal();

    Hold("liker.php");
    player.Tap("Actions/Like");
    player.Tap("Actions/Like");
    // The like shows at once, before the host has answered. A failure takes it back, which is why
    // the count above returned to 0.
    EXPECT_EQ(player.TextOf("Picture/Likes"), "1");
    player.Tap("Actions/BackToArt");
    player.Tap("Versions/ann");
    player.Tap("Actions/Like");
    Release();
    // Four taps make two requests: the one that failed and the one held. The repeated tap, and the
    // one made after leaving this version and returning to it, are swallowed while the vote is in
    // flight.
    EXPECT_THAT(host.Requests("liker.php"), SizeIs(2));

    player.Tap("Actions/BackToArt");
    player.RunSeconds(1);
    EXPECT_NE(player.ColorAt(player.CenterOf("MainImage")), kTeal);
    EXPECT_TRUE(player.Sees("Actions/Publish"));
}

TEST_F(PublicationStory, ExactlyTheThresholdIsEnough) {
    FinishTulipAndOpenDialog(kFewRegions);
    const int progress = Dialog().freeModeCM->Data->GetProgress();
    // Moves the threshold around the progress really reached, so the test does not depend on how
    // much three regions cover. With a progress of 10, a threshold of 11 refuses and one of 10
    // accepts.
    Dialog().progressToPublish = progress + 1;
    EXPECT_EQ(TapPublish(), "Color at least half to publish");
    Dialog().progressToPublish = progress;
    EXPECT_EQ(TapPublish(), "Your art is published!");
}

TEST_F(PublicationStory, AGameLeftRunningOvernightHasTheNewDaysPosts) {
    player.StartGame();
    ASSERT_TRUE(PlayerItems::TryReducePosts(2));
    // The clock jumps while the game keeps running, so the new allowance cannot come from a
    // restart. Both posts were spent just before, so the 2 read below is the next day's.
    player.clock.SetNow(player.clock.Now() + std::chrono::days(1));
    FinishTulipAndOpenDialog(kFewRegions);
    EXPECT_EQ(player.TextOf("Posts/Count"), "2");
}

TEST_F(PublicationStory, AWatchedCardBuysOneMorePost) {
    player.deviceOptions.realAds = true;
    FinishTulipAndOpenDialog();
    ASSERT_TRUE(PlayerItems::TryReducePosts(2));
    player.Tap("Actions/Publish");
    player.Tap("NoPostsDialog/Watch");
    // Closing the card early earns nothing and leaves the dialog open for another try; only
    // collecting adds a post. The reward does not publish by itself either, so the player has to
    // tap again.
    player.Tap("AdCard/Close");
    EXPECT_EQ(player.TextOf("Posts/Count"), "0");

    player.Tap("NoPostsDialog/Watch");
    player.Tap("AdCard/Collect");
    player.RunSeconds(1);
    EXPECT_EQ(player.TextOf("Posts/Count"), "1");
    EXPECT_EQ(Posted(), 0);
    EXPECT_EQ(TapPublish(), "Your art is published!");
    EXPECT_EQ(player.TextOf("Posts/Count"), "0");
}

TEST_F(PublicationStory, ARetriedVideoPaysAPostAndNotItsLastUsersReward) {
    FinishTulipAndOpenDialog();
    ASSERT_TRUE(PlayerItems::TryReducePosts(2));
    // Leaves the state of an earlier video for another reward behind, with a callback that fails
    // the test when run. The retry has to pay for the request made now and must not run that
    // callback.
    game().adsManager()->rewardedAdTypeNowShowed = RewardedAdType::GetAdPicture;
    game().uiManager->rewardedNotLoadedDialog->onVideoComplete = [] { FAIL() << "another picture was opened"; };
    player.Tap("Actions/Publish");
    player.Tap("NoPostsDialog/Watch");
    player.WaitFor("RewardedNotLoadedDialog");

    FakeDevice::ads().hasRewarded = true;
    player.WaitUntil(
        "a video", [] { return game().adsManager()->CanShowRewardedAd(RewardedAdType::GetPost); }, 120);
    player.Tap("RewardedNotLoadedDialog/Retry");
    player.WaitUntil("the video to show", [] { return !FakeDevice::ads().shows.empty(); });
    // The reward is reported before the video closes, and the post is checked only after both.
    FakeDevice::ads().Reward();
    FakeDevice::ads().Close();
    player.RunSeconds(1);
    EXPECT_EQ(player.TextOf("Posts/Count"), "1");
    EXPECT_FALSE(player.Sees("NoPostsDialog"));
    EXPECT_FALSE(game().uiManager->isSceneTransitionActive());
}

struct Look {
    // Ends up in both the screenshot's file name and the test's name, so it has to be unique and
    // made of letters, digits or underscores.
    std::string name;
    Screen screen;
    std::string language;
};

class CommunityDialogsLook : public PublicationStory, public testing::WithParamInterface<Look> {
protected:
    void Screenshot(std::string_view subject) {
        player.RunSeconds(1);
        player.Screenshot(fmt::format("{}-{}", subject, GetParam().name));
    }

    void ExpectClearOfBanner(std::string_view dialog) {
        const Rect card = player.WaitFor(fmt::format("{}/Card", dialog)).rect().ScreenBounds();
        // Screen y grows downwards and the banner is at the top, so the card must begin below the
        // banner's lower edge and end above the bottom of the safe area.
        EXPECT_GT(card.min().y, player.WaitFor("AdBanner").rect().ScreenBounds().max().y);
        EXPECT_LT(card.max().y, GetScreen().safeArea().max().y);
    }

    /// The player's own picture with its colour channels swapped about.
    void PublishOtherVersions() {
        Image picture = Png::Decode(Files::Read(Pathes::GetPathToCurrentPreviewFreeMode())).value();
        bool swapsRed = false;
        for (const char* user : {"ann", "bob", "cai", "dee", "eli"}) {
            swapsRed = !swapsRed;
            // The swaps build on one another, alternating green with red and green with blue. From
            // RGB the five users get GRB, GBR, BGR, BRG and RBG: with the player's own picture,
            // all six orders of the channels. A sixth user would be back at the original.
            for (Color32& pixel : picture.pixels) std::swap(pixel.g, swapsRed ? pixel.r : pixel.b);
            host.Publish(kTulip, user, Png::Encode(picture));
            host.Like(kTulip, user);
        }
    }
};

TEST_P(CommunityDialogsLook, EveryStateFitsAndStaysClearOfTheBanner) {
    player.options.screen = GetParam().screen;
    player.options.language = GetParam().language;
    player.deviceOptions.realAds = true;
    player.StartGame();
    game().config.SetFirstPictureOpened();
    game().adsManager()->LoadBanner();
    FinishTulipAndOpenDialog();
    Screenshot("publish-empty");
    ExpectClearOfBanner("PublicationDialog");

    host.Fail(kUploaderRequest);
    Dialog().RefreshItems();
    player.Tap("Actions/Publish");
    Screenshot("publish-failed");

    Hold(kUploaderRequest);
    Dialog().RefreshItems();
    player.Tap("Actions/Publish");
    Screenshot("publish-loading");
    Release();
    Screenshot("publish-done");

    // As on a later visit to the finish screen.
    GameSessionData::imgWasPublished = false;
    PublishOtherVersions();
    Dialog().RefreshItems();
    player.RunSeconds(kSettleSeconds);
    // The entry tapped has to be someone else's version, since the like and the way back to one's
    // own art both depend on it.
    player.TapAt(Dialog().strip->items().at(1)->rect().ScreenBounds().center());
    // Its label is read on its own pale pink, liked or not.
    const SceneObject& like = player.WaitFor("Actions/Like");
    const Color32 fill = like.Get<UiImage>()->color().ToColor32();
    for (const SceneObject* child : like.Children()) {
        if (const auto* label = child->Get<Label>()) EXPECT_GE(ContrastRatio(label->color().ToColor32(), fill), 4.5);
    }
    player.Tap("Actions/Like");
    Screenshot("publish-other");

    player.Tap("Actions/BackToArt");
    // Uses up the last post: of two, the successful upload took one and the failed one took none.
    // The next tap therefore brings up the dialog about missing posts.
    ASSERT_TRUE(PlayerItems::TryReducePosts(1));
    player.Tap("Actions/Publish");
    Screenshot("publish-no-posts");

    player.RestartGame();
    GoToTabs({"community"});
    player.Tap("community/tulip_color");
    player.RunSeconds(kSettleSeconds);
    player.Tap("Versions/Preview");
    Screenshot("community-popup");
    ExpectClearOfBanner("CommunityDialog");
}

// Each screen is paired with one language, so four runs cover four screens and four languages
// without trying every combination.
INSTANTIATE_TEST_SUITE_P(Screens, CommunityDialogsLook,
                         testing::Values(Look{"phone", kPhone, "en"}, Look{"notch", {540, 960, 36, 24}, "ru"},
                                         Look{"slim", kSlimTablet, "es"}, Look{"wide", kWideTablet, "pt"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Tessarune
