/*
 * Plays through the popup that opens from a community picture: its strip of versions, its large
 * image, and its Like and Color actions. Most stories publish Ann's fox, start the game and open
 * the popup, which then asks the host for the other versions of that picture. Tests break or hold
 * back the list, a picture or a vote by a piece of its address, then compare the cells, the
 * toasts, the game's record of rated images and the number of requests. A stalled request calls
 * for waitsForWork to be off until the host is healed or the request has timed out.
 */
#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "engine/image/Png.h"
#include "menu/CommunityDialog.h"
#include "remote/CommunityServer.h"
#include "remote/VersionsStrip.h"
#include "stories/MenuStory.h"

namespace Tessarune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Color32 kTeal{40, 180, 170};
constexpr Color32 kOrange{250, 140, 30};
constexpr const char* kFox = "10_fox_color";
constexpr const char* kVersionsRequest = "get_by=picture_id";
constexpr const char* kVoteRequest = "liker.php";

class CommunityPopupStory : public MenuStory {
protected:
    // The picture is the same each time, so the user alone tells versions apart: "bob" is served
    // as bob.png and his cell is Versions/bob.
    std::string Publish(const std::string& userId, Color32 color) {
        return host.Publish(kFox, userId, Png::Encode(Image(8, 8, color)));
    }

    /// Ann's fox is the only picture on the page.
    void GoToAnnsFox() {
        // Has to come before the start, so that the page's list holds it. Versions that a test
        // publishes later reach the popup through its own request.
        Publish("ann", kTeal);
        player.StartGame();
        GoToTabs({"community"});
    }

    void OpenPopup(std::string_view cell = "community/fox_color") {
        player.Tap(cell);
        player.RunSeconds(kSettleSeconds);
    }

    /// Sideways, as far as this share of the screen's height.
    void PullStrip(float shareOfHeight) {
        const Vec2 start = player.CenterOf("Versions/ann");
        // The distance depends on the height although the pull is sideways. On a screen 2340 high,
        // a share of 0.15 is 351 pixels and 0.22 is about 515.
        player.Drag(start, start + Vec2(shareOfHeight * GetScreen().size().y, 0), 0.3, 0.2);
        player.RunSeconds(kSettleSeconds);
    }

    // Finds the strip anew at each call, so it follows a popup that was closed and reopened, and
    // needs one to be open.
    static auto Cells() { return GetStage().FindActive<Remote::VersionsStrip>()->items(); }
    // The published pictures are of one plain colour, so the centre pixel is enough to tell which
    // version is shown large.
    Color32 LargeColor() { return player.ColorAt(player.CenterOf("MainImage")); }
    std::string Likes() { return player.TextOf("CommunityDialog/Likes"); }
};

TEST_F(CommunityPopupStory, EachVersionShowsLargeAndTakesOneLike) {
    GoToAnnsFox();
    Publish("bob", kOrange);
    // Bob starts with one like, so the player's own vote must bring the label to 2.
    host.Like(kFox, "bob");
    Publish(GameSessionData::UserId().value(), kWhite);
    OpenPopup();
    EXPECT_THAT(Cells(), SizeIs(3));
    EXPECT_EQ(LargeColor(), kTeal);
    EXPECT_THAT(host.Requests("ann.png"), SizeIs(1)) << "the page has cached it";

    player.Tap("Versions/bob");
    player.RunSeconds(0.5);
    EXPECT_EQ(LargeColor(), kOrange);
    player.Tap("Actions/Like");
    EXPECT_EQ(Likes(), "2");

    // A toast ignores the next request, and lasts three seconds.
    player.RunSeconds(2.5);
    // This tap falls while the first toast is still up and is ignored. Another 0.6 seconds bring
    // the total to 3.1, past the toast's three, so its absence shows that the tap neither replaced
    // nor prolonged it.
    player.Tap("Actions/Like");
    EXPECT_EQ(player.TextOf("Toast"), "You liked this");
    player.RunSeconds(0.6);
    EXPECT_FALSE(player.Sees("Toast"));
    player.Tap("Actions/Like");
    EXPECT_EQ(player.TextOf("Toast"), "You’ve already rated this one");

    // The toast about the repeated vote has only just appeared, so it is the change of version
    // that removes it.
    player.Tap("Versions/" + GameSessionData::UserId().value());
    EXPECT_FALSE(player.Sees("Toast"));
    player.Tap("Actions/Like");
    EXPECT_EQ(player.TextOf("Toast"), "You can’t like your own art");
    // Like was tapped four times: once for a vote, once under a toast, once as a repeat and once
    // on the player's own art. Only the first may reach the host.
    EXPECT_THAT(host.Requests(kVoteRequest), SizeIs(1));

    player.PressBack();
    player.RunSeconds(0.2);
    EXPECT_FALSE(player.Sees("CommunityDialog"));
}

TEST_F(CommunityPopupStory, AFailedVoteIsTakenBackAndOneInFlightIsNotRepeated) {
    GoToAnnsFox();
    OpenPopup();
    host.Fail(kVoteRequest);
    // The failure lasts until Heal. The second round can send its request only if the first one
    // gave the button back, which the alpha of 1 also checks.
    for (int attempt = 0; attempt < 2; ++attempt) {
        player.Tap("Actions/Like");
        player.RunSeconds(0.5);
        EXPECT_EQ(Likes(), "0");
        EXPECT_FALSE(player.Sees("Toast"));
        EXPECT_EQ(GetStage().FindActive<Dialogs::CommunityDialog>()->likeButtonGroup->alpha(), 1);
    }
    EXPECT_THAT(host.Requests(kVoteRequest), SizeIs(2));
    EXPECT_THAT(GameManager::Instance->ratedImagesData.images, IsEmpty());
    // The menu's cell has not kept the count either.
    player.PressBack();
    player.RunSeconds(0.2);
    OpenPopup();
    EXPECT_EQ(Likes(), "0");

    host.Stall(kVoteRequest);
    player.waitsForWork = false;
    // Measured once, so that all three taps land on the same point whatever the first one does to
    // the button.
    const Vec2 like = player.CenterOf("Actions/Like");
    for (int tap = 0; tap < 3; ++tap) player.TapAt(like);
    host.Heal();
    player.waitsForWork = true;
    player.RunSeconds(0.5);
    // Two failed votes came before, so a total of 3 means that the three quick taps sent one
    // request between them.
    EXPECT_THAT(host.Requests(kVoteRequest), SizeIs(3));
    EXPECT_THAT(GameManager::Instance->ratedImagesData.images, ElementsAre(RatedImage{kFox, "ann"}));
}

// Only the pull is repeated for each screen. The stories on the parent class take no parameter and
// run once.
class CommunityPopupPull : public CommunityPopupStory, public testing::WithParamInterface<Screen> {};

// However many pixels the screen has, a pull of the same share of it has the same effect. A refresh asks the finger to
// travel about a fifth of the screen's height, as phone apps do.
TEST_P(CommunityPopupPull, AFailedListIsExplainedAndALongPullAsksAgain) {
    player.options.screen = GetParam();
    GoToAnnsFox();
    // The JSON breaks off in the middle, so the host does answer and it is the reading of the list
    // that fails.
    host.Replace(kVersionsRequest, R"({"files":[{"url":)");
    OpenPopup();
    EXPECT_TRUE(player.Sees("NoVersions/Failed"));
    player.Screenshot(fmt::format("community-popup-failed-{}", GetParam().width));
    host.Heal();

    PullStrip(0.15f);
    EXPECT_THAT(host.Requests(kVersionsRequest), SizeIs(1));
    // On the 2340 screen a fifth of the height is 468 pixels: the pull of 351 fell short of it,
    // and this one of about 515 passes it.
    PullStrip(0.22f);
    EXPECT_THAT(host.Requests(kVersionsRequest), SizeIs(2));
    // The healed list holds nothing beyond Ann's own version, so the strip reports that there are
    // no others, not a failure.
    EXPECT_TRUE(player.Sees("NoVersions/Empty"));
    EXPECT_FALSE(player.Sees("Versions/Refresh"));
}

INSTANTIATE_TEST_SUITE_P(Densities, CommunityPopupPull, testing::Values(kPhone, Screen{1080, 2340}));

TEST_F(CommunityPopupStory, AFailedListIsAskedForAgainWithATap) {
    GoToAnnsFox();
    host.Replace(kVersionsRequest, R"({"files":[{"url":)");
    OpenPopup();
    EXPECT_TRUE(player.Sees("NoVersions/Failed"));
    EXPECT_THAT(player.TextOf("NoVersions/Text"), testing::Not(testing::HasSubstr("pull")));
    host.Heal();

    player.Tap("NoVersions/Retry");
    player.WaitFor("NoVersions/Empty");
    EXPECT_THAT(host.Requests(kVersionsRequest), SizeIs(2));
    EXPECT_FALSE(player.Sees("NoVersions/Retry"));
}

TEST_F(CommunityPopupStory, TheListOfAnEarlierShowingIsDropped) {
    GoToAnnsFox();
    Publish("bob", kOrange);
    host.Stall(kVersionsRequest);
    player.waitsForWork = false;
    // Tapped directly, without the settling time of OpenPopup, so the popup is closed and reopened
    // while the first list is still pending.
    player.Tap("community/fox_color");
    player.PressBack();
    player.Tap("community/fox_color");
    EXPECT_TRUE(player.Sees("Versions/Loading"));

    host.Heal();
    player.waitsForWork = true;
    player.RunSeconds(0.5);
    // Ann and Bob, once each. Had the first showing's list been used as well, Bob would be there
    // twice.
    EXPECT_THAT(Cells(), SizeIs(2));
}

TEST_F(CommunityPopupStory, BadAddressesAndBadPicturesSaySoAndStillTakeTaps) {
    GoToAnnsFox();
    const std::string noImage = Publish("bob", kOrange);
    host.Replace("bob.png", "not a picture");
    const Path planted = player.galleryFolder / "10_fox_color/eve.png";
    Files::Write(planted, Png::Encode(Image(8, 8, kOrange)));
    host.Replace(kVersionsRequest, fmt::format(R"({{"files":[{{"url":"{}"}},{{"url":"file://{}"}},{{"url":"{}"}}]}})",
                                               noImage, planted.string(), planted.string()));
    // The page has already cached Ann's picture. Spoiling that copy makes hers the fourth bad
    // cell, beside the three addresses in the list.
    Files::Write(Pathes::GetPathToCachedCommunityImage(kFox, "ann.png"), "damaged");

    OpenPopup();
    ASSERT_THAT(Cells(), SizeIs(4));
    for (const auto& cell : Cells()) {
        EXPECT_TRUE(cell->loadErrorIcon->IsActive()) << cell->url;
        player.TapAt(cell->rect().ScreenBounds().center());
        EXPECT_TRUE(cell->selectionFrame->IsActive()) << cell->url;
        EXPECT_TRUE(player.Sees("PictureError"));
    }
    EXPECT_FALSE(Files::Exists(Pathes::GetPathToCachedCommunityImage(kFox, "bob.png")));
    player.Screenshot("community-popup-bad-pictures");
}

// A few bytes can describe a picture that takes hundreds of megabytes to decode.
TEST_F(CommunityPopupStory, APictureLargerThanAnyTheGameSendsIsRefusedFromTheServerAndFromTheCache) {
    GoToAnnsFox();
    Publish("carl", kOrange);
    host.Replace("carl.png", Png::Encode(Image(1025, 8, kOrange)));
    Publish("dan", kOrange);
    // The host's dan.png is a good 8 by 8 picture, so only the cached copy can cause an error. It
    // is too tall where Carl's is too wide, which covers both sides.
    Files::Write(Pathes::GetPathToCachedCommunityImage(kFox, "dan.png"), Png::Encode(Image(8, 1025, kOrange)));

    OpenPopup();
    ASSERT_THAT(Cells(), SizeIs(3));
    for (const auto& cell : Cells()) {
        const bool isAnns = cell->GetFileName(true) == "ann";
        // The two flags must differ: an error icon on each cell but Ann's, and none on hers.
        EXPECT_NE(cell->loadErrorIcon->IsActive(), isAnns) << cell->url;
        player.TapAt(cell->rect().ScreenBounds().center());
        player.RunSeconds(0.5);
        EXPECT_NE(player.Sees("PictureError"), isAnns) << cell->url;
        if (isAnns) EXPECT_EQ(LargeColor(), kTeal);
    }
    EXPECT_FALSE(Files::Exists(Pathes::GetPathToCachedCommunityImage(kFox, "carl.png")));
    player.Screenshot("community-popup-too-large");
}

TEST_F(CommunityPopupStory, PicturesThatNeverArriveFailInTimeAndHoldNoLaterRequestBack) {
    GoToAnnsFox();
    // More than the connections that the game opens to one host.
    const std::vector<std::string> silent = {"b1", "b2", "b3", "b4", "b5", "b6", "b7"};
    for (const std::string& user : silent) Publish(user, kOrange);
    // Matches the addresses of b1 to b7 but not ann.png, so Ann's picture still loads.
    host.Stall("fox_color/b");
    player.waitsForWork = false;
    OpenPopup();
    ASSERT_THAT(Cells(), SizeIs(silent.size() + 1));
    const auto isLoading = [](const auto& cell) { return cell->loadingCircle->IsActive(); };
    EXPECT_EQ(std::ranges::count_if(Cells(), isLoading), silent.size());

    // Pictures take four of the host's six connections; the rest wait for one of those four.
    player.RunSeconds(10.5);
    const auto hasFailed = [](const auto& cell) { return cell->loadErrorIcon->IsActive(); };
    EXPECT_EQ(std::ranges::count_if(Cells(), hasFailed), 4);
    EXPECT_EQ(std::ranges::count_if(Cells(), isLoading), silent.size() - 4);
    // The last three downloads began only when the first four gave up, and each has its own time
    // limit. That takes a second wait, about 20 seconds in all.
    player.RunSeconds(10);
    for (const auto& cell : Cells()) {
        EXPECT_EQ(cell->loadErrorIcon->IsActive(), cell->url.find("/b") != std::string::npos) << cell->url;
    }
    player.Screenshot("community-popup-silent-pictures");
    // From here each request is waited for, and one that a silent connection still held would never end.
    player.waitsForWork = true;
    // The strip is shuffled, and only its first few cells are in view.
    const auto shown =
        std::ranges::find_if(silent, [this](const std::string& user) { return player.Sees("Versions/" + user); });
    // Has to stop the test on failure, since the lines below dereference the iterator.
    ASSERT_NE(shown, silent.end());
    player.Tap("Versions/" + *shown);
    EXPECT_TRUE(player.Sees("PictureError"));
    // The host still stalls the pictures. The vote gets through because the timed-out downloads no
    // longer hold their connections.
    player.Tap("Actions/Like");
    player.RunSeconds(1);
    EXPECT_THAT(GameManager::Instance->ratedImagesData.images, ElementsAre(RatedImage{kFox, *shown}));
    host.Heal();
}

TEST_F(CommunityPopupStory, ASiblingAppsPictureIsLikedThereAndLeadsToItsStorePage) {
    const std::string sibling(Remote::CommunityServer::DATA_ORSOLIN);
    const std::string png = Png::Encode(Image(8, 8, kOrange));
    // One sibling picture is shown for every five of our own.
    for (const char* user : {"a", "b", "c", "d", "e", "f"}) Publish(user, kTeal);
    host.Publish("10_owl_color", "bob", png, sibling);
    player.StartGame();
    GoToTabs({"community"});
    ScrollTo("community/owl_color");
    OpenPopup("community/owl_color");
    EXPECT_TRUE(player.Sees("OrsolinBadge"));
    player.Screenshot("community-popup-sibling");

    player.Tap("Actions/Like");
    player.Tap("Actions/Color");
    player.RunSeconds(1);
    // The sibling's name leads the path, so the vote went to that app's data and not to the game's
    // own.
    EXPECT_THAT(host.Requests(sibling + "/uploader/liker.php"), SizeIs(1));
    EXPECT_THAT(FakeDevice::opener().opened, ElementsAre(GameManager::Instance->config.appData.OrsolinMarketUrl()));
    // Color opens the store page instead of a colouring scene, and leaves the popup open behind
    // it.
    EXPECT_TRUE(player.Sees("CommunityDialog"));
}

TEST_F(CommunityPopupStory, ALockedPictureSaysSoAndOpensAfterARewardedCard) {
    player.deviceOptions.realAds = true;
    // Published through the host directly, because the helper knows only the fox.
    host.Publish("11_lotus_color", "ann", Png::Encode(Image(8, 8, kTeal)));
    player.StartGame();
    GoToTabs({"community"});
    OpenPopup("community/lotus_color");
    EXPECT_TRUE(player.Sees("AdBadge"));
    player.Tap("Actions/Color");
    player.Tap("AdCard/Collect");
    player.WaitForScene("ColoringScene");
    EXPECT_EQ(GameSessionData::Item->itemName, "lotus_color");
}

}  // namespace
}  // namespace Tessarune
