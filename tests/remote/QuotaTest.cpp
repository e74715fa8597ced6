/*
 * Checks the daily allowance of two posts by launching the game again at chosen clock times. The
 * stored balance and the day of the last grant carry over between launches, so the calls within a
 * test build on one another.
 */
#include "core/session/CommonStrings.h"
#include "engine/storage/KeyValueStore.h"
#include "remote/DailyFreePosts.h"
#include "remote/PlayerItems.h"
#include "support/RootObjectTest.h"

namespace Tessarune::Common {
namespace {

using namespace std::chrono_literals;

class QuotaTest : public RootObjectTest {
protected:
    /// Starts the game that long after a UTC midnight.
    int PostsAt(std::chrono::minutes time) {
        clock.SetNow(std::chrono::sys_days(2026y / 3 / 14) + time);
        LaunchGame();
        RunFrames();
        return PlayerItems::Posts();
    }
};

TEST_F(QuotaTest, SpentPostsComeBackWithTheNextUtcDay) {
    // With this offset, the launch at 23:59 UTC already falls on the next local day. It still
    // finds 0 posts, so the UTC day is what counts.
    clock.utcOffset = 5h;
    EXPECT_EQ(PostsAt(10h), 2);
    std::vector<int> counts;
    PlayerItems::OnPostsChanged.Add(game(), [&counts](int posts) { counts.push_back(posts); });
    for (const bool hasOne : {true, true, false}) EXPECT_EQ(PlayerItems::TryReducePosts(1), hasOne);
    // The refused third attempt reports no change.
    EXPECT_THAT(counts, testing::ElementsAre(1, 0));

    EXPECT_EQ(PostsAt(23h + 59min), 0);
    EXPECT_EQ(PostsAt(24h + 1min), 2);
    PlayerItems::TryReducePosts(2);
    EXPECT_EQ(PostsAt(30h), 0);
}

TEST_F(QuotaTest, RewardedPostsStayAndLeaveTheDaysTopUpOpen) {
    PostsAt(0h);
    PlayerItems::AddPosts(3);
    // The balance of 2 + 3 is above the daily two, so nothing is added and the day's grant stays
    // unused. Spending 4 leaves 1, and the launch an hour later fills it up to 2, not to 3.
    EXPECT_EQ(PostsAt(25h), 5);
    PlayerItems::TryReducePosts(4);
    EXPECT_EQ(PostsAt(26h), 2);
}

TEST_F(QuotaTest, DamagedValuesGrantNothingUntilTheNextDay) {
    PostsAt(0h);
    GetStore().SetInt(CommonStrings::POSTS_KEY, -3);
    GetStore().SetString(CommonStrings::DAILY_POSTS_KEY, "soon");
    // The bad count reads as 0, and the unreadable time starts a new wait instead of a grant.
    EXPECT_EQ(PostsAt(25h), 0);
    EXPECT_EQ(PostsAt(49h), 2);
}

TEST_F(QuotaTest, WhenTestingTwoMinutesStandForADay) {
    PostsAt(1h);
    auto& daily = NewObject().Add<DailyFreePosts>();
    daily.isTesting = true;
    daily.SaveTimestamp();
    PlayerItems::TryReducePosts(2);
    // 119 seconds are one short of two minutes, and 2 more pass them.
    for (const auto& [time, posts] : {std::pair(119s, 0), std::pair(2s, 2)}) {
        clock.SetNow(clock.Now() + time);
        daily.TryAddPosts();
        EXPECT_EQ(PlayerItems::Posts(), posts);
    }
}

}  // namespace
}  // namespace Tessarune::Common
