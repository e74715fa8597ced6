/*
 * Plays through the menu's community page and the player's own gallery against a test host that
 * can fail, stall or replace its replies. A test sets the host up, starts the game, moves between
 * tabs, then checks both what the screen shows and how many requests the host received. Those
 * counts add up over a whole test. While waitsForWork is on, the player waits for requests to end,
 * so a test turns it off before meeting a stalled one and heals the host before turning it on
 * again.
 */
#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "engine/image/Png.h"
#include "stories/MenuStory.h"

namespace Tessarune {
namespace {

using testing::SizeIs;

constexpr Color32 kTeal{40, 180, 170};
constexpr std::string_view kListRequest = "get_by=random";

class CommunityPageStory : public MenuStory {
protected:
    std::string Publish(const std::string& pictureId, const std::string& userId) {
        return host.Publish(pictureId, userId, Png::Encode(Image(8, 8, kTeal)));
    }

    // The finger ends at 800 - pixels: a pull of 150 stops at 650, one of 400 at 400. The settling
    // time lets a refresh that the pull started finish before the test looks.
    void PullDown(float pixels) {
        player.Drag({270, 800}, {270, 800 - pixels}, 0.3, 0.2);
        player.RunSeconds(kSettleSeconds);
    }
};

TEST_F(CommunityPageStory, PicturesAreFetchedOnceAVisitAndALongPullFetchesOthers) {
    Publish("10_fox_color", "stranger");
    player.StartGame();
    GoToTabs({"community", "all", "community"});
    EXPECT_EQ(player.ColorAt(player.CenterOf("community/fox_color")), kTeal);
    // The page has been shown twice by now, so a single request means the second visit reused the
    // list and the picture.
    EXPECT_THAT(host.Requests(kListRequest), SizeIs(1));
    EXPECT_THAT(host.Requests("stranger.png"), SizeIs(1));

    // Published after the list was fetched, so the grid stays at one item until the list is asked
    // for again. It bears the player's own id, which is why only the owl gets the YourArtIcon.
    Publish("10_owl_color", GameSessionData::UserId().value());
    PullDown(150);
    EXPECT_EQ(Grid().GetItemsCount(), 1);
    PullDown(400);
    EXPECT_THAT(host.Requests(kListRequest), SizeIs(2));
    EXPECT_EQ(Grid().GetItemsCount(), 2);
    EXPECT_TRUE(player.Sees("owl_color/YourArtIcon"));
    EXPECT_FALSE(player.Sees("fox_color/YourArtIcon"));
    player.Screenshot("menu-community-pictures");

    // Asserted first, because the check after opening a picture would prove nothing if the
    // directory had never been made.
    ASSERT_TRUE(std::filesystem::exists(Pathes::GetPathToCommunityImagesDirectory()));
    player.OpenPicture("fox_color");
    EXPECT_FALSE(std::filesystem::exists(Pathes::GetPathToCommunityImagesDirectory()));
}

// A few bytes can describe a picture that takes hundreds of megabytes to decode.
TEST_F(CommunityPageStory, APictureLargerThanAnyTheGameSendsIsNeitherDecodedNorCached) {
    Publish("10_fox_color", "stranger");
    // 1025 by 8 is only 8,200 pixels, against 409,600 for the 640 by 640 owl that is accepted. The
    // length of a side decides, not the area.
    host.Replace("stranger.png", Png::Encode(Image(1025, 8, kTeal)));
    host.Publish("10_owl_color", "friend", Png::Encode(Image(640, 640, kTeal)));
    player.StartGame();
    GoToTabs({"community"});
    EXPECT_EQ(player.ColorAt(player.CenterOf("community/owl_color")), kTeal);
    EXPECT_TRUE(player.Sees("community/fox_color/ErrorCaption"));
    EXPECT_FALSE(Files::Exists(Pathes::GetPathToCachedCommunityImage("10_fox_color", "stranger.png")));
    player.Screenshot("menu-community-too-large");
}

TEST_F(CommunityPageStory, AFailureWaitsForThePlayersRetry) {
    Publish("10_fox_color", "stranger");
    host.Fail(std::string(kListRequest));
    player.StartGame();
    GoToTabs({"community", "my"});
    EXPECT_FALSE(player.Sees("DownloadButton"));
    // Healed before the page is shown again, so an automatic retry would succeed and hide
    // NoPictures. The count of one confirms that only the button asks again.
    host.Heal();

    GoToTabs({"community"});
    EXPECT_TRUE(player.Sees("NoPictures"));
    EXPECT_THAT(host.Requests(kListRequest), SizeIs(1));
    player.Tap("DownloadButton");
    player.WaitFor("community/fox_color");
    EXPECT_FALSE(player.Sees("NoPictures"));
}

TEST_F(CommunityPageStory, APictureThatNeverArrivesSaysSoInTimeAndStillOpens) {
    Publish("10_fox_color", "stranger");
    host.Stall("stranger.png");
    player.StartGame();
    player.waitsForWork = false;
    GoToTabs({"community"});
    EXPECT_TRUE(player.Sees("community/fox_color/LoadingCircle"));
    player.RunSeconds(10);
    EXPECT_TRUE(player.Sees("community/fox_color/ErrorCaption"));
    player.Screenshot("menu-community-silent-picture");
    player.Tap("community/fox_color");
    player.RunSeconds(kSettleSeconds);
    EXPECT_TRUE(player.Sees("CommunityDialog"));
    host.Heal();
    player.waitsForWork = true;
}

TEST_F(CommunityPageStory, ASlowReplyShowsOnceAndOnlyOnItsOwnPage) {
    Publish("10_fox_color", "stranger");
    host.Stall(std::string(kListRequest));
    player.StartGame();
    player.RunSeconds(kSettleSeconds);
    player.waitsForWork = false;

    // The views that asked for the list come to show the player's own gallery.
    for (const int page : {1, 2, 1}) Pager().ScrollTo(page);
    EXPECT_TRUE(player.Sees("community/Loading"));
    // The page is left before the reply is let go, so the list arrives while another page is in
    // front.
    Pager().ScrollTo(0);
    host.Heal();
    player.waitsForWork = true;
    player.RunSeconds(1);
    EXPECT_EQ(Grid().GetItemsCount(), 0);

    GoToTabs({"community"});
    // The page was shown twice while its request was pending. One item means the reply was not
    // added once for each showing.
    EXPECT_EQ(Grid().GetItemsCount(), 1);
}

TEST_F(CommunityPageStory, MyGalleryPointsOutNewLikesOnce) {
    player.options.screen = kSlimTablet;
    player.options.language = "ru";
    player.StartGame();
    GameManager& game = *GameManager::Instance;
    game.itemsData->SetFreeModeProgressItem(10, "owl_color", 20);
    game.itemsData->SetFreeModeProgressItem(10, "fox_color", 60);
    // The game keeps its own record of what the player published, so the address that Publish
    // returns has to be entered there as well as on the host.
    game.publishedImagesData.files.push_back({Publish("10_fox_color", GameSessionData::UserId().value())});
    host.Like("10_fox_color", GameSessionData::UserId().value());
    host.Like("10_fox_color", GameSessionData::UserId().value());

    GoToTabs({"community", "my"});
    EXPECT_EQ(player.TextOf("fox_color/Likes"), "2");
    EXPECT_TRUE(player.Sees("fox_color/NewLikesPointer"));
    EXPECT_TRUE(player.Sees("fox_color/Published"));
    EXPECT_FALSE(player.Sees("owl_color/Published"));
    player.Screenshot("menu-my-published");

    // With the host gone, the count of 2 has to come from what the game kept. The pointer is gone
    // because the earlier visit already showed those likes.
    host.Stop();
    GoToTabs({"community", "my"});
    EXPECT_EQ(player.TextOf("fox_color/Likes"), "2");
    EXPECT_FALSE(player.Sees("fox_color/NewLikesPointer"));
}

}  // namespace
}  // namespace Tessarune
