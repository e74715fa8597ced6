/*
 * Checks small helpers for device class, time, searching, sharing and the review request, mostly
 * at the values where their answer changes. The first three tests need no running game, while
 * sharing and reviews depend on its settings and saved progress and so start it first. Effects
 * outside the game are read from the fake device's records.
 */
#include "core/utils/CommonUtils.h"
#include "core/utils/DateTimeUtils.h"
#include "core/utils/DeviceUtils.h"
#include "core/utils/ShareUtils.h"
#include "support/RootObjectTest.h"

namespace Tessarune {
namespace {

using Utilities = RootObjectTest;

TEST_F(Utilities, TheScreensShapeDecidesTheDeviceClass) {
    // The height is 1000 below, so the widths read as ratios: up to 0.58 is a phone, from 0.65 on
    // is a wide tablet, and a slim one lies between.
    const std::pair<int, PhoneType> cases[] = {{580, PhoneType::Phone},
                                               {581, PhoneType::TabletSlim},
                                               {649, PhoneType::TabletSlim},
                                               {650, PhoneType::TabletWide}};
    for (const auto& [width, type] : cases) {
        GetScreen() = {width, 1000};
        EXPECT_EQ(DeviceUtils::GetPhoneType(), type) << width;
    }
}

TEST_F(Utilities, TimestampsAreUtcAndImpossibleOnesGiveTheEpoch) {
    using namespace DateTimeUtils;
    // A local time three hours from UTC makes a missed conversion visible as a three hour error.
    clock.utcOffset = std::chrono::hours(3);
    const std::int64_t now = ConvertDateTimeToTimestamp(clock.LocalNow());
    // Timestamps hold whole seconds, so the fraction is cut off before comparing.
    EXPECT_EQ(ConvertTimestampToDateTime(now), std::chrono::floor<std::chrono::seconds>(clock.Now()));
    EXPECT_EQ(ConvertTimestampToDateTime(-1), UtcTime());
    EXPECT_EQ(ConvertTimestampToDateTime(std::numeric_limits<std::int64_t>::max()), UtcTime());
}

TEST_F(Utilities, TheEarliestMaximumWins) {
    const std::vector<float> values{0, 3, 3};
    const std::vector<float> negative{-5, -1};
    // Addresses are compared because the two 3s are equal as values and only their position tells
    // which one was returned.
    EXPECT_EQ(&CommonUtils::FindMaxValue(values, std::identity()), &values[1]);
    EXPECT_EQ(CommonUtils::FindMaxValue(negative, std::identity()), -5);
    EXPECT_THROW(CommonUtils::FindMaxValue(std::vector<float>(), std::identity()), std::logic_error);
}

TEST_F(Utilities, SharingCarriesTheMarketsLinkAndFallsBackToTheSheet) {
    options.settings.MergeText(R"({"buildMarket": "AppGallery"})");
    StartGame();
    const Path video = dataFolder / "clip.mp4";
    ShareUtils::ShareToTikTok(video);
    ShareUtils::Share(video, "org.example.absent");
    // A reference, so the requests made further down show up in it. Both calls above named a file
    // that did not exist yet and must have sent nothing.
    const auto& requests = FakeDevice::shareSheet().requests;
    EXPECT_TRUE(requests.empty());

    Files::Write(video, "frames");
    ShareUtils::ShareToTikTok(video);
    FakeDevice::shortVideoApp().isInstalled = true;
    ShareUtils::ShareToTikTok(video);
    // Without the app the video went to the share sheet; with it, the app took the second one, so
    // the sheet still has a single request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].text, "Tessarune\n" + game().config.appData.appGallerySharingLink);
    EXPECT_THAT(FakeDevice::shortVideoApp().videos, testing::ElementsAre(video));
}

TEST_F(Utilities, AReviewIsAskedOnceALaunchAndOnlyAfterRealWork) {
    const auto ask = [this] {
        game().TryShowInAppReview();
        RunSeconds(0.5);
        return FakeDevice::storeReview().launches;
    };
    StartGame();
    // Free mode progress of 69 is one short of the limit, and 100 by numbers does not count
    // towards it. Raising the first to 70 is what brings the request.
    game().itemsData->SetFreeModeProgressItem(1, "a", 69);
    game().itemsData->SetByNumbersModeProgressItem(1, "b", 100);
    EXPECT_EQ(ask(), 0);
    game().itemsData->SetFreeModeProgressItem(1, "a", 70);
    EXPECT_EQ(ask(), 1);
    EXPECT_EQ(ask(), 1);

    // A new launch allows another request, and the saved 70 still qualifies, so it is the store's
    // error alone that keeps the count at zero.
    StartGame();
    FakeDevice::storeReview().requestError = "NoStore";
    EXPECT_EQ(ask(), 0);
    EXPECT_TRUE(log.Contains("Review was failed. NoStore"));
}

}  // namespace
}  // namespace Tessarune
