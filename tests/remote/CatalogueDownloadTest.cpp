/*
 * Checks how the game refreshes its catalogue and previews from a test host that can be told to
 * fail, stall or alter its replies. The tests start the game, set a fault or queue some work, let
 * frames or seconds pass, and then look at the loaded items, the local files and the requests that
 * reached the host.
 */
#include "HostedGameTest.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "remote/HostController.h"
#include "remote/RemoteDataUpdater.h"
#include "remote/XmlLoader.h"

namespace Tessarune::Remote {
namespace {

using CatalogueDownloadTest = HostedGameTest;

TEST_F(CatalogueDownloadTest, ABadReplyLeavesTheGoodCopyAndStillEndsInOneLoad) {
    StartGame();
    const std::string tags = Files::Read(Pathes::PathToLocalTags());
    const std::string data = Files::Read(Pathes::PathToLocalData());
    const std::size_t pictureCount = game().itemsData->allItems.size();
    int loads = 0;
    game().onDataDeserialized.Add(game(), [&loads] { ++loads; });

    const struct {
        Action fault;
        // tags.xml is fetched first, so a fault in it ends the attempt with 0 requests for
        // data.xml, while a fault in data.xml itself comes after 1 request.
        std::size_t dataRequests;
    } cases[] = {{[&] { host.Replace("tags.xml", "<html>Sign in</html>"); }, 0},
                 {[&] { host.Fail("tags.xml"); }, 0},
                 {[&] { host.Replace("data.xml", data.substr(0, data.size() / 2)); }, 1},
                 {[&] { host.Replace("data.xml", tags); }, 1},
                 {[&] { host.CutShort("data.xml"); }, 1}};
    for (const auto& [fault, dataRequests] : cases) {
        const std::size_t requestsBefore = host.Requests("data.xml").size();
        // Healing first removes the fault of the previous case, so that one fault at a time is in
        // force.
        host.Heal();
        fault();
        game().xmlLoader->LoadXmlData();
        RunFrames(5);
        // The exchange also sets the counter back to 0 for the next case. A bad reply must still
        // end in one load, since whoever waits for the catalogue would otherwise wait on, and two
        // loads would deserialize it twice.
        EXPECT_EQ(std::exchange(loads, 0), 1);
        EXPECT_EQ(host.Requests("data.xml").size() - requestsBefore, dataRequests);
        EXPECT_EQ(Files::Read(Pathes::PathToLocalTags()), tags);
        EXPECT_EQ(Files::Read(Pathes::PathToLocalData()), data);
        EXPECT_EQ(game().itemsData->allItems.size(), pictureCount);
    }
}

TEST_F(CatalogueDownloadTest, AHostThatNeverAnswersCannotHoldTheSplash) {
    host.Stall("");
    waitsForWork = false;
    LaunchGame();
    RunFrames();
    bool secondCallerHeard = false;
    // Asked while the host is stalled. The menu has to load within 25 seconds although this caller
    // still has no answer, and the items then come from what the game already has.
    game().hostController->CheckAccessToServers([&](bool) { secondCallerHeard = true; });

    EXPECT_TRUE(RunUntil([] { return GameSessionData::wasMenuLoaded; }, 25));
    EXPECT_FALSE(secondCallerHeard);
    EXPECT_FALSE(GameSessionData::needOverrideHost);
    EXPECT_FALSE(game().itemsData->allItems.empty());
}

TEST_F(CatalogueDownloadTest, TheUpdaterRepeatsItsPassOnlyWithOnlineData) {
    for (const bool isOffline : {false, true}) {
        StartGame();
        game().config.useOfflineData = isOffline;
        RemoteDataUpdater& updater = *game().remoteDataUpdater;
        const double start = GameTime();
        std::vector<int> seconds;
        updater.onFirstDataRecycled.Add(updater, [&] { seconds.push_back(0); });
        updater.onOnlineDataRecycled.Add(updater, [&] { seconds.push_back(static_cast<int>(GameTime() - start)); });

        updater.Init();
        RunSeconds(26);
        // Online, the passes come at 5 seconds and then 10 apart, so 26 seconds hold three of them
        // and end well before a fourth at 35. The cast cuts off the fraction, so a pass a frame
        // late still counts as 5. Offline, the first callback alone is heard.
        EXPECT_EQ(seconds, isOffline ? std::vector({0}) : std::vector({0, 5, 15, 25}));
        EXPECT_TRUE(std::ranges::all_of(game().itemsData->allItems, [](const auto& item) { return item->enabled; }));
    }
}

TEST_F(CatalogueDownloadTest, AQueuedPreviewIsFetchedAndMarksItsTabs) {
    StartGame();
    const XmlItems& items = game().itemsData->allItems;
    // Finds the first picture whose isOffline is false. The result is dereferenced unchecked, so
    // the shipped catalogue must hold at least one.
    const auto item = *std::ranges::find(items, false, [](const auto& picture) { return picture->isOffline; });
    RemoteDataUpdater& updater = *game().remoteDataUpdater;

    updater.StartRoutine(updater.CheckAssetSize(item));
    ASSERT_TRUE(RunUntil([&] { return item->wasDownloaded; }));
    // The category comes from the picture's last tag.
    EXPECT_THAT(updater.categoryIdsOnDownloadedItems,
                testing::Contains(game().itemsData->CategoriesDictionary.at(item->tags.back().name)));
    // The run that downloads the preview leaves the item disabled. A second run finds the preview
    // in place and enables the item at once, with no frame in between.
    EXPECT_FALSE(item->enabled);
    updater.StartRoutine(updater.CheckAssetSize(item));
    EXPECT_TRUE(item->enabled);
}

}  // namespace
}  // namespace Tessarune::Remote
