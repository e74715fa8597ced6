/*
 * Builds the output folder from the content folder and repeats only the work whose sources or
 * results have changed. BuildContent fingerprints each picture, takes over the assets that the
 * last record still vouches for and packs the rest on several threads. It then gathers everything
 * in memory as two sets, the files and the indexes that name them. The order of writing matters:
 * files, indexes, removal of leftovers, and last the record that the next build starts from.
 */
#include "pack/ContentBuild.h"

#include <fmt/core.h>

#include <atomic>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/Digest.h"
#include "engine/storage/Json.h"
#include "pack/PictureSource.h"

namespace Tessarune::Pack {
namespace {

namespace fs = std::filesystem;

/// What the last build made and from what: {"pictures": {id: {"fingerprint", "assets": {key: digest}}}, "files": []}.
constexpr const char* kRecordFile = ".build.json";
constexpr int kManifestVersion = 1;

/// Bytes by path below the output folder.
using FileSet = std::map<std::string, std::string>;

// One picture's way through the build. Empty assets also mark it as changed, so a picture that
// packs into nothing is packed again each time.
struct Job {
    PictureSource source;
    std::string fingerprint;
    /// Empty until the picture is packed or found unchanged.
    FileSet assets;
};

Json ReadRecord(const Path& outFolder) {
    // Parsing without exceptions turns a missing or damaged record into a value that is no object.
    // The build then starts from an empty record and packs everything.
    Json record = Json::parse(Files::TryRead(outFolder / kRecordFile).value_or(""), nullptr, false);
    const bool isUsable = record.is_object() && record["pictures"].is_object() && record["files"].is_array();
    return isUsable ? record : Json{{"pictures", Json::object()}, {"files", Json::array()}};
}

/// The assets that the last build left, if they come from the same sources and nobody has touched them since.
FileSet UnchangedAssets(const Job& job, const Json& record, const Path& outFolder) {
    const Json last = record["pictures"].value(job.source.Id(), Json());
    // `value` throws on anything but an object, so `contains`, which is merely false there, has to
    // come first.
    if (!last.contains("assets") || last.value("fingerprint", Json()) != job.fingerprint) return {};
    FileSet assets;
    for (const auto& asset : last["assets"].items()) {
        assets[asset.key()] = Files::TryRead(outFolder / "assets" / asset.key()).value_or("");
        // One digest that differs discards the whole set, because a picture can only be packed as
        // a whole.
        if (asset.value() != Sha256Hex(assets[asset.key()])) return {};
    }
    return assets;
}

void PackInParallel(const std::vector<Job*>& jobs, const BuildReporter& report) {
    std::atomic<std::size_t> next = 0;
    std::mutex reporting;
    std::size_t done = 0;
    const auto work = [&] {
        // The atomic counter hands out each index once, so workers write to different jobs without
        // a lock. Only the count and the reporter need one.
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            PackedPicture packed = jobs[index]->source.Pack();
            jobs[index]->assets = std::move(packed.assets);
            if (!report) continue;
            const std::scoped_lock lock(reporting);
            report(fmt::format("[{}/{}] {}", ++done, jobs.size(), jobs[index]->source.Id()));
            for (const std::string& warning : packed.warnings) report("Warning: " + warning);
        }
    };

    // hardware_concurrency may return 0 when it cannot tell.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) worker = std::async(std::launch::async, work);
    // `get` rethrows what a worker threw. The remaining futures still wait for their threads as
    // the vector goes, before the counter and the mutex that those threads use.
    for (std::future<void>& worker : workers) worker.get();
}

/// Adds the assets to `files` and their manifest to `indexes`.
void AddAssetFolder(const std::string& folder, const FileSet& assets, FileSet& files, FileSet& indexes) {
    Json entries = Json::object();
    for (const auto& [key, bytes] : assets) {
        files[folder + key] = bytes;
        entries[key] = {{"file", key}, {"size", bytes.size()}, {"sha256", Sha256Hex(bytes)}};
    }
    // The manifest goes to `indexes` so that it is written after the assets it lists.
    indexes[folder + "manifest.json"] = Json{{"version", kManifestVersion}, {"assets", entries}}.dump(1) + "\n";
}

void AddPromo(const Path& contentFolder, FileSet& files) {
    if (!fs::is_directory(contentFolder / "promo")) return;
    for (const Path& file : fs::recursive_directory_iterator(contentFolder / "promo")) {
        // Names keep their promo folder: promo/a/b.png below the content folder becomes
        // "promo/a/b.png".
        if (Files::Exists(file)) files[file.lexically_relative(contentFolder)] = Files::Read(file);
    }
}

void AddCatalogue(const Path& contentFolder, FileSet& indexes) {
    const std::string tags = Files::Read(contentFolder / "tags.xml");
    const std::string data = Files::Read(contentFolder / "data.xml");
    for (const char* name : {"tags.xml", "bundled/my_tags.xml", "bundled/my_tags_test.xml"}) indexes[name] = tags;
    for (const char* name : {"data.xml", "bundled/my_data_android.xml", "bundled/my_data_test.xml"})
        indexes[name] = data;
}

void WriteChanged(const Path& outFolder, const FileSet& files) {
    for (const auto& [name, bytes] : files) {
        // Files that already hold the right bytes are left untouched. A missing one compares as
        // different even when the new content is empty.
        if (Files::TryRead(outFolder / name) != bytes) Files::Write(outFolder / name, bytes);
    }
}

// Removes what the last build listed and this one no longer makes. The names come from a file on
// disk, so every piece of a path must pass IsSafeName before anything is deleted.
void RemoveLeftovers(const Path& outFolder, const Json& lastFiles, const FileSet& files) {
    for (const Json& name : lastFiles) {
        if (!name.is_string() || files.contains(name.get<std::string>())) continue;
        const Path file = name.get<std::string>();
        const auto isSafe = [](const Path& piece) { return Files::IsSafeName(piece.string()); };
        if (!file.empty() && std::all_of(file.begin(), file.end(), isSafe)) fs::remove(outFolder / file);
    }
}

std::string RecordOf(const std::vector<Job>& jobs, const FileSet& files) {
    Json record{{"pictures", Json::object()}, {"files", Json::array()}};
    for (const Job& job : jobs) {
        Json& entry = record["pictures"][job.source.Id()];
        entry["fingerprint"] = job.fingerprint;
        // A picture without assets gets no "assets" entry, which UnchangedAssets reads as nothing
        // to take over.
        for (const auto& [key, bytes] : job.assets) entry["assets"][key] = Sha256Hex(bytes);
    }
    // Indexes are not listed: their names are the same in each build, so they never become
    // leftovers.
    for (const auto& file : files) record["files"].push_back(file.first);
    return record.dump();
}

}  // namespace

BuildSummary BuildContent(const Path& contentFolder, const Path& outFolder, const BuildReporter& report) {
    const Json lastRecord = ReadRecord(outFolder);
    std::vector<Job> jobs;
    for (const PictureSource& source : ListPictures(contentFolder)) jobs.push_back({source, source.Fingerprint()});

    // These point into `jobs`, which must not grow from here on.
    std::vector<Job*> changed;
    for (Job& job : jobs) {
        job.assets = UnchangedAssets(job, lastRecord, outFolder);
        if (job.assets.empty()) changed.push_back(&job);
    }
    PackInParallel(changed, report);

    FileSet all;
    FileSet offline;
    for (const Job& job : jobs) {
        // When two pictures share a key, the bytes of the first stay.
        all.insert(job.assets.begin(), job.assets.end());
        if (job.source.isOffline) offline.insert(job.assets.begin(), job.assets.end());
    }
    FileSet files;
    FileSet indexes;
    AddAssetFolder("assets/", all, files, indexes);
    AddAssetFolder("bundled/", offline, files, indexes);
    AddPromo(contentFolder, files);
    AddCatalogue(contentFolder, indexes);

    // A host may be serving the folder, so nothing is listed before it exists.
    WriteChanged(outFolder, files);
    WriteChanged(outFolder, indexes);
    // By now the new indexes are in place, so they no longer name what is removed here.
    RemoveLeftovers(outFolder, lastRecord["files"], files);
    // A build that stops before this leaves the old record, and its fingerprints and digests make
    // the next build pack again whatever no longer matches.
    WriteChanged(outFolder, {{kRecordFile, RecordOf(jobs, files)}});
    return {static_cast<int>(jobs.size()), static_cast<int>(changed.size())};
}

}  // namespace Tessarune::Pack
