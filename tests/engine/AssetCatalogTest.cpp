/*
 * Tests the asset catalogue against a local host, with a cache folder and a bundled folder beside
 * it. Publish writes assets together with a manifest of their sizes and hashes, and the catalogue
 * uses that manifest to decide what to fetch and whether to accept it. Restart builds a new
 * catalogue over the same cache, so what survives it came from disk. Loads and downloads return
 * handles that finish only while the engine runs, which Finish takes care of. Most tests break the
 * host or the files in one way and check which copy of a picture is then served.
 */
#include "engine/assets/AssetCatalog.h"

#include <nlohmann/json.hpp>

#include "engine/base/Digest.h"
#include "engine/image/Png.h"
#include "engine/picture/PictureFile.h"
#include "support/EngineTest.h"
#include "support/TestHost.h"

namespace Tessarune {
namespace {

using Assets = std::map<std::string, std::string>;

const std::string kFox = "1/red fox.asset";
const std::string kFoxBack = "1/red fox_raster_back.png";
const std::string kOwl = "2/owl.asset";

// The name is stored in the encoded bytes, so reading it back after a load tells which version was
// served.
std::string Picture(std::string name) {
    const PictureShape triangle{{{0, 0}, {0, 1}, {1, 0}}, {0, 1, 2}, {0, 0, 1, 1}};
    return EncodePicture({std::move(name), {-5, -5, 10, 10}, {{"region", {triangle}}}});
}

// Files that are no longer in the list stay in the folder; only the manifest stops naming them.
void Publish(const Path& folder, const Assets& assets) {
    nlohmann::json manifest{{"version", 1}, {"assets", nlohmann::json::object()}};
    for (const auto& [key, bytes] : assets) {
        Files::Write(folder / key, bytes);
        manifest["assets"][key] = {{"file", key}, {"size", bytes.size()}, {"sha256", Sha256Hex(bytes)}};
    }
    Files::Write(folder / "manifest.json", manifest.dump());
}

class AssetCatalogTest : public EngineTest {
protected:
    AssetCatalogTest() {
        Publish(content / "assets", hosted);
        // The owl is bundled with the same bytes as the hosted one, so it needs no download until
        // a test publishes a different owl.
        Publish(content / "bundled", {{kOwl, hosted[kOwl]}});
        options.settings.MergeText(host.ClientConfig());
        Restart();
    }

    /// As the game starts: with an update, which may fail.
    void Restart() {
        StartEngine();
        // Replacing the catalogue drops all it held in memory, while the cache folder stays as it
        // was.
        catalog.emplace(AssetCatalog::Places{host.Url("/assets/"), dataFolder / "cache", content / "bundled"});
        // The result is ignored on purpose, so a restart with a stopped host goes on with what is
        // on disk.
        Finish(catalog->UpdateCatalogs(Finish(catalog->CheckForCatalogUpdates())));
    }

    // Runs the engine until the handle is done and returns a copy of the result, so a temporary
    // handle may be passed and the asset outlives it.
    template <class T>
    T Finish(const AssetHandle<T>& handle) {
        EXPECT_TRUE(RunUntil([&] { return handle.IsDone(); }));
        return handle.result();
    }

    std::string NameOf(const std::string& key) {
        const PicturePtr picture = Finish(catalog->LoadPicture(key));
        return picture ? picture->name : "(failed)";
    }

    // The manifest is left out because it is there whether or not an asset was fetched. The cache
    // folder must exist, or the iterator throws.
    std::vector<Path> CachedFiles() const {
        std::vector<Path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder / "cache")) {
            if (entry.is_regular_file() && entry.path().filename() != "manifest.json") files.push_back(entry.path());
        }
        return files;
    }

    Assets hosted{{kFox, Picture("fox")}, {kFoxBack, Png::Encode(Image(4, 4))}, {kOwl, Picture("owl")}};
    TempFolder content;
    // Built from the path of content, so content has to be declared above it.
    TestHost host{content.path()};
    std::optional<AssetCatalog> catalog;
};

TEST_F(AssetCatalogTest, ADownloadBringsItsDependenciesAndThenNeedsNoNetwork) {
    const std::uint64_t size = hosted[kFox].size() + hosted[kFoxBack].size();
    EXPECT_EQ(catalog->GetDownloadSize(kFox), size);
    EXPECT_EQ(catalog->GetDownloadSize(kOwl), 0u);
    // An unknown key gives no value, which differs from 0, the answer for an asset that is already
    // on the device.
    EXPECT_EQ(catalog->GetDownloadSize("9/none.asset"), std::nullopt);

    const auto download = catalog->DownloadDependencies(kFox);
    EXPECT_EQ(download.DownloadFraction(), 0);
    // Loaded while the download is still under way, so the load has to join it instead of asking
    // the host a second time.
    EXPECT_EQ(NameOf(kFox), "fox");
    EXPECT_TRUE(Finish(download));
    EXPECT_EQ(download.downloadStatus().downloadedBytes, size);
    EXPECT_EQ(host.Requests("fox.asset").size(), 1u) << "the load shares the download";

    host.Stop();
    // The host is gone, so even the manifest has to come from the cache.
    Restart();
    EXPECT_EQ(catalog->GetDownloadSize(kFox), 0u);
    EXPECT_EQ(NameOf(kFox), "fox");
    EXPECT_EQ(NameOf(kOwl), "owl");
    const TexturePtr back = Finish(catalog->LoadTexture(kFoxBack));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name(), kFoxBack);
}

TEST_F(AssetCatalogTest, AFailedDownloadLeavesNothingAndTheRetryWorks) {
    // "fax" is as long as "fox", so the replaced bytes have to be recognised by their hash and not
    // by their size.
    const std::map<std::string, Action> faults = {{"error", [&] { host.Fail("fox"); }},
                                                  {"cut", [&] { host.CutShort("fox"); }},
                                                  {"other bytes", [&] { host.Replace("fox", Picture("fax")); }},
                                                  {"stalled", [&] {
                                                       host.Stall("fox");
                                                       waitsForWork = false;
                                                   }}};
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        fault();
        EXPECT_FALSE(Finish(catalog->DownloadDependencies(kFox)));
        // The stalled case turned this off, and it has to be back on before the next load.
        waitsForWork = true;
        EXPECT_EQ(NameOf(kOwl), "owl");
        host.Heal();
        // A file that was cut short or did not match must not stay in the cache, where a later run
        // could take it for the asset.
        EXPECT_THAT(CachedFiles(), testing::IsEmpty());
    }
    EXPECT_TRUE(Finish(catalog->DownloadDependencies(kFox)));
}

TEST_F(AssetCatalogTest, ARetryFindsWhatTheHostHasByThen) {
    std::filesystem::remove_all(dataFolder / "cache");
    host.Stop();
    Restart();
    // With neither a cached manifest nor a host, even a known key has no size.
    EXPECT_EQ(catalog->GetDownloadSize(kFox), std::nullopt);
    EXPECT_FALSE(Finish(catalog->DownloadDependencies(kFox)));

    host.Start();
    // No restart is needed: the download itself fetches the manifest that was missing.
    EXPECT_TRUE(Finish(catalog->DownloadDependencies(kFoxBack)));

    hosted[kFox] = Picture("fox 2");
    Publish(content / "assets", hosted);
    // The catalogue still has the older manifest, so the new bytes do not match and this attempt
    // fails. The next one works with the new manifest and succeeds.
    EXPECT_FALSE(Finish(catalog->DownloadDependencies(kFox)));
    EXPECT_TRUE(Finish(catalog->DownloadDependencies(kFox)));
    EXPECT_EQ(NameOf(kFox), "fox 2");
}

TEST_F(AssetCatalogTest, AnOlderCopyStandsInUntilTheNewOneCanBeFetched) {
    EXPECT_EQ(NameOf(kFox), "fox");
    Publish(content / "assets", {{kFox, Picture("fox 2")}, {kOwl, Picture("owl 2")}});
    // The filter does not match manifest.json, so the catalogue learns of the new versions but
    // cannot fetch them.
    host.Fail(".asset");
    Restart();
    // Succeeds because a usable copy exists: the cached one for the fox and, below, the bundled
    // one for the owl.
    EXPECT_TRUE(Finish(catalog->DownloadDependencies(kFox)));
    EXPECT_EQ(NameOf(kFox), "fox");
    EXPECT_EQ(NameOf(kOwl), "owl");

    host.Heal();
    Restart();
    EXPECT_EQ(NameOf(kFox), "fox 2");
    EXPECT_EQ(NameOf(kOwl), "owl 2");
    // The new fox and the new owl are all that is left; the older cached fox was removed once it
    // was replaced.
    EXPECT_EQ(CachedFiles().size(), 2u);
}

TEST_F(AssetCatalogTest, ABadManifestLeavesTheLastGoodOne) {
    const std::string good = Files::Read(content / "assets/manifest.json");
    const auto with = [&good](const char* member, nlohmann::json value) {
        auto manifest = nlohmann::json::parse(good);
        manifest["assets"][kFox][member] = std::move(value);
        return manifest.dump();
    };
    // The entries are a page that is not JSON, a cut-off manifest, paths that leave the folder, a
    // hash with path characters, a negative size and a size no 64-bit integer can hold.
    for (const std::string& bad :
         {std::string("<html>"), good.substr(0, good.size() / 2), with("file", "../../x"), with("file", "/etc/x"),
          with("sha256", "../x"), with("size", -1), with("size", 1e300)}) {
        host.Replace("manifest", bad);
        Restart();
        EXPECT_EQ(Files::Read(dataFolder / "cache/manifest.json"), good) << bad;
    }
    EXPECT_EQ(NameOf(kFox), "fox");
}

TEST_F(AssetCatalogTest, ADamagedCachedFileIsFetchedAgainAndADamagedAssetFails) {
    EXPECT_EQ(NameOf(kFox), "fox");
    Files::Write(CachedFiles().at(0), Picture("fax"));
    // No handle holds the picture any more, so this load goes back to the disk, finds that the
    // hash does not match and fetches the file again.
    EXPECT_EQ(NameOf(kFox), "fox");

    // Publish computes size and hash from the shortened bytes, so the download passes its checks
    // and the failure comes from decoding.
    Publish(content / "assets", {{kFox, hosted[kFox].substr(0, 20)}, {kFoxBack, hosted[kFoxBack].substr(0, 40)}});
    Restart();
    EXPECT_EQ(NameOf(kFox), "(failed)");
    EXPECT_FALSE(Finish(catalog->LoadTexture(kFoxBack)));
}

TEST_F(AssetCatalogTest, TheLastHandleTakesTheAssetOrTheDownloadWithIt) {
    auto first = catalog->LoadPicture(kOwl);
    // Held weakly, so that this variable does not keep the picture alive and only the handles
    // count.
    const std::weak_ptr<const VectorPicture> owl = Finish(first);
    auto second = catalog->LoadPicture(kOwl);
    first.Release();
    // Both handles share one object, which therefore stays after the first is released.
    EXPECT_EQ(second.result(), owl.lock());
    EXPECT_FALSE(owl.expired());
    second.Release();
    EXPECT_TRUE(owl.expired());

    host.Stall("fox");
    // The host never finishes this answer, so the pending work can only end because releasing the
    // last handle cancels it.
    catalog->DownloadDependencies(kFox).Release();
    RunFrames();
    EXPECT_FALSE(engine().HasPendingWork());
}

}  // namespace
}  // namespace Tessarune
