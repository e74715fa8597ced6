/*
 * Checks how a picture cell loads its preview from a progress file, a thumbnail or the community
 * cache, and what it shows and accepts while loading, after a failure and after being reused. The
 * fixture drives one cell built by the game's own builder and records the outcomes in reports.
 * Further cases cover the queue for local files and the cache itself: names, clearing,
 * independence from other worker jobs and the size limit on pictures.
 */
#include "core/session/Pathes.h"
#include "engine/base/Strings.h"
#include "engine/base/Workers.h"
#include "engine/image/Png.h"
#include "menu/gallery/ImageCellVH.h"
#include "menu/gallery/LocalImageDownloader.h"
#include "remote/CommunityImageCache.h"
#include "scenes/menu/PictureCell.h"
#include "support/EngineTest.h"
#include "support/RawServer.h"

namespace Tessarune::Menu {
namespace {

using testing::ElementsAre;

/// Pictures are told apart by their width.
std::string PngOfWidth(int width) {
    return Png::Encode(Image(width, 1, kWhite));
}

ImageCellModel Started(const std::string& name, const std::string& preview) {
    // Written where the game looks for the preview of a started picture, so the model needs no
    // address.
    Files::Write(Pathes::GetPathToPreviewFreeMode(7, name), preview);
    return {.picName = name, .categoryId = 7};
}

ImageCellModel Published(std::string url) {
    return {.picName = "fox_color", .categoryId = 7, .picUrl = std::move(url), .isCommunity = true};
}

class PreviewTest : public EngineTest {
protected:
    PreviewTest() { cell.Init({"Cell", Scenes::BuildPictureCell}, NewObject(), 0); }

    void Load(const ImageCellModel& model) {
        // Records outcomes in the order they come, without saying which load they belong to; tests
        // with two loads tell them apart by the width shown.
        cell.previewImage->Load(
            model, [this](bool, bool success) { reports.emplace_back(success ? "loaded" : "failed"); },
            [this] { reports.emplace_back("cancelled"); });
    }
    const TexturePtr& Shown() const { return cell.previewImage->rawImage->texture(); }
    // The overlay must be transparent as well, or it would hide the error picture.
    bool ShowsError() const { return Shown() == cell.previewImage->errorTexture && cell.overlayImage->color().a == 0; }
    // The overlay lies in the way of taps for as long as it catches input, so the button's own
    // state isn't enough.
    bool TakesTaps() const { return cell.button->rect().catchesInput && !cell.overlayImage->rect().catchesInput; }

    ImageCellVH cell;
    std::vector<std::string> reports;
};

TEST_F(PreviewTest, OnlyTheLatestProgressPreviewIsShown) {
    Load(Started("a", PngOfWidth(3)));
    // No frame runs between the two loads, so the first is still pending when the cell is given to
    // another picture.
    Load(Started("b", PngOfWidth(4)));
    EXPECT_FALSE(TakesTaps());
    RunSeconds(1);
    EXPECT_EQ(Shown()->size().x, 4);
    EXPECT_TRUE(TakesTaps());
    // One load completes and the other is cancelled; the width of 4 above shows that the second
    // one won.
    EXPECT_THAT(reports, ElementsAre("loaded", "cancelled"));
}

TEST_F(PreviewTest, ALateProgressPreviewLeavesACommunityCellAlone) {
    Load(Started("a", PngOfWidth(3)));
    // Inactive, so that the community picture stays unloaded.
    cell.root->SetActive(false);
    Load(Published("https://127.0.0.1:1/7_fox_color/user.png"));
    RunSeconds(1);
    // No texture, and an opaque overlay that blocks taps: the cell still waits for its community
    // picture, and the old preview hasn't been put into it.
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(cell.overlayImage->color().a, 1);
    EXPECT_FALSE(TakesTaps());
}

TEST_F(PreviewTest, ADamagedProgressPreviewShowsTheErrorPictureAndStillOpens) {
    // 40 bytes hold the PNG signature (8) and the header chunk (25) and break off inside the next
    // chunk, so the file looks like a picture until its data is read.
    Load(Started("a", PngOfWidth(3).substr(0, 40)));
    RunSeconds(1);
    EXPECT_TRUE(ShowsError());
    EXPECT_TRUE(TakesTaps());
}

TEST_F(PreviewTest, AMissingThumbnailShowsTheErrorPictureAndStillOpens) {
    Load({.picName = "missing_color", .categoryId = 7, .picUrl = "Previews/7/missing_color.png"});
    RunSeconds(1);
    EXPECT_TRUE(ShowsError());
    EXPECT_TRUE(TakesTaps());
    EXPECT_THAT(reports, ElementsAre("failed"));
}

TEST_F(PreviewTest, ABadCommunityPictureShowsTheErrorPictureAndStillOpens) {
    Remote::CommunityImageCache::Store("7_fox_color", "damaged.png", "not a picture");
    // A good picture outside the cache. If the file address below were followed, the cell would
    // show it instead of the error.
    Files::Write(dataFolder.path() / "7_fox_color/secret.png", PngOfWidth(3));
    RunFrames();

    // In turn: a cached file that doesn't decode, an address with nothing cached for it, a path
    // that ends in "..", and an address that isn't https.
    for (const std::string& url : {std::string("https://127.0.0.1:1/7_fox_color/damaged.png"),
                                   std::string("https://127.0.0.1:1/7_fox_color/unreachable.png"),
                                   std::string("https://127.0.0.1:1/7_fox_color/user.png/.."),
                                   "file://" + (dataFolder.path() / "7_fox_color/secret.png").string()}) {
        Load(Published(url));
        RunSeconds(1);
        EXPECT_TRUE(ShowsError()) << url;
        EXPECT_TRUE(TakesTaps()) << url;
    }
}

TEST_F(PreviewTest, LocalFilesStartNewestFirstAndAllGetTheirTurn) {
    LocalImageDownloader& downloader = LocalImageDownloader::Instance();
    // With one request at a time, the order of the reports is the order in which the files were
    // started.
    downloader.MaxConcurrentRequests = 1;
    for (const char* name : {"first", "second"}) {
        // Neither file exists, so each request ends in onError, which notes its name.
        downloader.Enqueue({.file = dataFolder.path() / name, .onError = [this, name] { reports.emplace_back(name); }});
    }
    RunSeconds(3);
    EXPECT_THAT(reports, ElementsAre("second", "first"));
}

TEST_F(PreviewTest, TheCommunityCacheKeepsUnsafeNamesOutAndStaysGoneOnceCleared) {
    namespace Cache = Remote::CommunityImageCache;
    // Taken literally, ".." would put the file a folder above the cache, where the last check
    // looks for it.
    Cache::Store("..", "escaped.png", PngOfWidth(3));
    Cache::Store("7_fox_color", "user.png", PngOfWidth(3));
    // Called straight after Store, without a frame between, so a write still under way must not
    // bring the folder back.
    Cache::Clear();
    RunFrames();
    EXPECT_FALSE(std::filesystem::exists(Pathes::GetPathToCommunityImagesDirectory()));
    EXPECT_FALSE(Files::Exists(dataFolder.path() / "escaped.png"));
}

TEST_F(PreviewTest, LeavingTheMenuDoesNotWaitForTheWorkersOtherJobs) {
    // Such as a long video being encoded: the menu must not freeze until it is done.
    std::atomic<bool> isReleased = false;
    std::atomic<bool> hasEnded = false;
    GetWorkers().Submit([&] {
        // Gives up after 500 waits of 10 ms, about 5 seconds, so a Clear that did wait for this
        // job would return late and find hasEnded set, failing the test instead of hanging it.
        for (int tries = 0; tries < 500 && !isReleased; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        hasEnded = true;
    });
    Remote::CommunityImageCache::Clear();
    EXPECT_FALSE(hasEnded);
    // Released before Wait, which would otherwise last the full 5 seconds. Wait itself is needed
    // because the job refers to locals of this test.
    isReleased = true;
    GetWorkers().Wait();
}

// The outer optional is set once the reading is over, the inner one holds a picture if there was
// one. The file is taken by value, so that it lives in the coroutine's frame across the co_await;
// read must outlive the routine.
Routine ReadCommunityPicture(Path file, std::optional<std::optional<Image>>* read) {
    *read = co_await Remote::CommunityImageCache::Read(std::move(file));
}

// Every way in to a community picture, downloaded or read, goes through the cache, which holds it to the size of a
// player's picture, so no caller has a limit of its own to pass or to forget.
TEST_F(PreviewTest, EveryCommunityPictureIsHeldToWhatAPlayersPictureCanBe) {
    namespace Cache = Remote::CommunityImageCache;
    RawServer server([](const std::string& request) {
        // 1024 is the widest picture accepted, and 1025 is one pixel too many.
        return RawServer::Reply(PngOfWidth(Contains(request, "/wide") ? 1025 : 1024));
    });
    // The settings must name the server before the engine starts with them.
    options.settings.MergeText(server.ClientConfig());
    StartEngine();
    for (const std::string path : {"/7_fox_color/user.png", "/7_fox_color/wide/user.png"}) {
        const WebRequest download = Cache::Download("https://" + server.HostName() + path, 0);
        ASSERT_TRUE(RunUntil([&download] { return download.IsDone(); }));
        EXPECT_EQ(download.response().IsSuccess(), !Contains(path, "wide")) << path;
    }
    for (const int width : {1024, 1025}) {
        const Path file = dataFolder.path() / fmt::format("{}.png", width);
        Files::Write(file, PngOfWidth(width));
        std::optional<std::optional<Image>> read;
        NewObject().Add<Component>().StartRoutine(ReadCommunityPicture(file, &read));
        ASSERT_TRUE(RunUntil([&read] { return read.has_value(); }));
        EXPECT_EQ(read->has_value(), width == 1024) << width;
    }

    TricklingServer endless;
    options.settings.MergeText(endless.ClientConfig());
    StartEngine();
    waitsForWork = false;
    const WebRequest download = Cache::Download("https://" + endless.HostName() + "/7_fox_color/user.png", 0);
    // 60 rounds of 256 KiB offer up to 15 MiB, well above the 4 MiB checked at the end, so the
    // limit has to stop the download before the rounds run out.
    for (int second = 0; second < 60 && !download.IsDone(); ++second) {
        const std::size_t before = download.downloadedBytes();
        endless.Pulse(256 << 10);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // Waits in real time until new bytes have come in, at most two seconds, before the engine
        // is run on for another second.
        while (download.downloadedBytes() == before && std::chrono::steady_clock::now() < limit) {
            std::this_thread::yield();
        }
        RunSeconds(1);
    }
    EXPECT_EQ(download.response().error, "The reply is too large");
    // 1024 × 1024 pixels of 4 bytes are 4194304 bytes. More than that must have arrived before the
    // refusal, or the limit could turn away a picture of the permitted size.
    EXPECT_GT(download.downloadedBytes(), 1024u * 1024 * 4) << "room for a whole picture of that size";
}

}  // namespace
}  // namespace Tessarune::Menu
