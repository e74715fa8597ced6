/*
 * Decides which copy of an asset to use, and runs manifest checks, downloads and loads as
 * routines. Each piece of work is an operation kept alive by its handles; JoinOrStart lets callers
 * share one, and Conclude turns any end without success into a failure. Downloads and loads both
 * go through FetchAll, which fetches only files that FindUsableFile cannot supply. They share the
 * remote manifest, an update waiting to be applied, the set of stale keys and the flag that the
 * manifest may be outdated.
 */
#include "engine/assets/AssetCatalog.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/image/Png.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/picture/PictureFile.h"
#include "engine/scene/OnWorker.h"
#include "engine/scene/RoutineScheduler.h"

namespace Tessarune {
namespace {

using State = AssetOperation::State;

constexpr std::string_view kPictureEnding = ".asset";
constexpr std::string_view kDependencyEndings[] = {"_back.asset", "_raster_back.png", "_raster_front.png"};

AssetManifest ReadManifest(const Path& folder) {
    const Path path = folder / AssetManifest::kFileName;
    const std::optional<std::string> text = Files::TryRead(path);
    // A missing manifest is normal before the first update and gives an empty one without a
    // warning. A damaged one is also replaced by an empty one, so the bundled assets stay usable.
    if (!text) return {};
    std::optional<AssetManifest> manifest = AssetManifest::Parse(*text);
    if (!manifest) Log::Warning("[Assets] {} is damaged and was not used.", path.string());
    return std::move(manifest).value_or(AssetManifest());
}

std::string EncodePath(std::string_view file) {
    // The encoder escapes slashes too; putting them back keeps the folders, so "a b/c.png" becomes
    // "a%20b/c.png".
    return ReplaceAll(Url::PercentEncode(file), "%2F", "/");
}

/// Whatever way the work ends without saying that it succeeded, its handles must not wait for ever.
Routine Conclude(AssetOperation& operation, Routine work) {
    try {
        co_await work;
    } catch (const std::exception& error) {
        Log::Error("[Assets] {}", error.what());
    }
    // A routine therefore reports failure simply by returning, or throwing, before it calls
    // Succeed.
    if (operation.state == State::Running) operation.state = State::Failed;
}

template <class T>
void Succeed(AssetOperationOf<T>& operation, T result) {
    operation.result = std::move(result);
    operation.state = State::Succeeded;
}

/// The routine may keep a plain reference to its operation, which stops it before it goes.
template <class T, class Work>
std::shared_ptr<AssetOperationOf<T>> Start(Work work) {
    auto operation = std::make_shared<AssetOperationOf<T>>();
    std::vector<RoutineHandle> started;
    operation->routine = GetRoutineScheduler().Start(Conclude(*operation, work(*operation)), started);
    return operation;
}

// How long a call may join earlier work: only until it finishes, or for as long as somebody holds
// its successful result.
enum class Share { WhileRunning, WhileHeld };

template <class T, class Work>
AssetHandle<T> JoinOrStart(std::map<std::string, std::weak_ptr<AssetOperationOf<T>>>& operations,
                           const std::string& key, Share share, Work work) {
    // The map holds weak pointers, so it does not keep results alive. Entries whose last handle
    // has gone are cleared here, or the map would grow with every key used.
    std::erase_if(operations, [](const auto& entry) { return entry.second.expired(); });
    auto operation = operations[key].lock();
    // A failed operation is never joined, so asking again after a failure starts a new attempt.
    const bool canJoin = operation && (operation->state == State::Running ||
                                       (operation->state == State::Succeeded && share == Share::WhileHeld));
    if (!canJoin) {
        operation = Start<T>(work);
        operations[key] = operation;
    }
    return AssetHandle<T>(operation);
}

}  // namespace

// The remote manifest starts as the copy that UpdateCatalogs last saved in the cache folder, so
// earlier updates hold without a connection.
AssetCatalog::AssetCatalog(Places places)
    : _places(std::move(places)),
      _cache(_places.cacheFolder),
      _bundled(ReadManifest(_places.bundledFolder)),
      _remote(ReadManifest(_places.cacheFolder)) {}

// What is where

const AssetManifest::Entry* AssetCatalog::FindEntry(const std::string& key) const {
    // The remote manifest wins, and the bundled one fills in for keys it does not list.
    const AssetManifest::Entry* entry = _remote.Find(key);
    return entry ? entry : _bundled.Find(key);
}

std::optional<AssetFile> AssetCatalog::FindUsableFile(const std::string& key) const {
    if (const AssetManifest::Entry* entry = FindEntry(key)) {
        const AssetManifest::Entry* bundled = _bundled.Find(key);
        // An asset unchanged since it was bundled needs no download, even if it is listed
        // remotely.
        if (bundled && bundled->sha256 == entry->sha256) {
            return AssetFile{_places.bundledFolder / bundled->file, bundled->sha256};
        }
        if (auto cached = _cache.Find(key, entry->sha256)) return cached;
        // An older version serves only after a fetch of this key has failed. Say the bundle has
        // version A and the manifest lists B: nothing is usable until B is fetched, but once that
        // fails, A is.
        if (!_staleKeys.contains(key)) return std::nullopt;
    }
    // Reached for stale keys and for keys in neither manifest; for the latter only the cache can
    // still have a file.
    return FindAnyFile(key);
}

std::optional<AssetFile> AssetCatalog::FindAnyFile(const std::string& key) const {
    // A downloaded version is preferred to the one that came with the app.
    if (auto cached = _cache.FindAnyVersion(key)) return cached;
    const AssetManifest::Entry* bundled = _bundled.Find(key);
    if (!bundled) return std::nullopt;
    return AssetFile{_places.bundledFolder / bundled->file, bundled->sha256};
}

std::vector<std::string> AssetCatalog::WithDependencies(const std::string& key) const {
    std::vector<std::string> keys{key};
    if (!key.ends_with(kPictureEnding)) return keys;
    for (const std::string_view ending : kDependencyEndings) {
        // For "cat.asset" this tries "cat_back.asset", "cat_raster_back.png" and
        // "cat_raster_front.png". Companions are optional, so only those listed in a manifest are
        // added.
        std::string dependency = key.substr(0, key.size() - kPictureEnding.size()).append(ending);
        if (FindEntry(dependency)) keys.push_back(std::move(dependency));
    }
    return keys;
}

std::optional<std::uint64_t> AssetCatalog::GetDownloadSize(const std::string& key) const {
    std::uint64_t size = 0;
    for (const std::string& needed : WithDependencies(key)) {
        // Files on the device add nothing, so 0 means ready to use. With the picture present and a
        // listed companion of 120 bytes absent, the result is 120.
        if (FindUsableFile(needed)) continue;
        const AssetManifest::Entry* entry = FindEntry(needed);
        // Only the key itself can end here, since WithDependencies adds no companion without an
        // entry.
        if (!entry) return std::nullopt;
        size += entry->size;
    }
    return size;
}

// The manifest

WebRequest AssetCatalog::Send(WebRequestOptions options) const {
    if (_requestHook) _requestHook(options);
    return WebRequest(std::move(options));
}

AssetHandle<std::vector<std::string>> AssetCatalog::CheckForCatalogUpdates() {
    // All checks share one key, so a call made during a check joins it, while a later call asks
    // the server again.
    return JoinOrStart(_checks, {}, Share::WhileRunning, [this](auto& operation) { return RunCheck(operation); });
}

Routine AssetCatalog::RunCheck(AssetOperationOf<std::vector<std::string>>& operation) {
    WebResponse reply =
        co_await Send({.url = _places.address + std::string(AssetManifest::kFileName), .timeout = kCheckTimeout});
    std::optional<AssetManifest> manifest = AssetManifest::Parse(reply.body);
    if (!manifest) {
        Log::Warning("[Assets] Cannot check for updates: {}", reply.IsSuccess() ? "Not a manifest" : reply.error);
        // Returning without Succeed makes the check fail and leaves the current manifest and any
        // waiting update untouched.
        co_return;
    }

    _mayBeOutdated = false;
    // An update found by an earlier check is dropped, so that it cannot be applied after the
    // server has moved on.
    _update.reset();
    std::vector<std::string> changed;
    if (*manifest != _remote) {
        // Only set aside here; lookups go on using the old manifest until UpdateCatalogs is
        // called. The text is kept so that the file can be saved just as it was received.
        _update = FetchedManifest{std::move(reply.body), std::move(*manifest)};
        changed.emplace_back(AssetManifest::kFileName);
    }
    Succeed(operation, std::move(changed));
}

AssetHandle<bool> AssetCatalog::UpdateCatalogs(const std::vector<std::string>& names) {
    const auto operation = std::make_shared<AssetOperationOf<bool>>();
    // The work is done within this call, so the handle is already finished when it is returned.
    Succeed(*operation, true);
    if (_update && std::ranges::count(names, AssetManifest::kFileName) > 0) {
        FetchedManifest update = *std::exchange(_update, std::nullopt);
        _remote = std::move(update.manifest);
        // Leave to use an old version was given under the previous manifest. Under the new one
        // each key must be tried again.
        _staleKeys.clear();
        try {
            Files::Write(_places.cacheFolder / AssetManifest::kFileName, update.text);
        } catch (const FileError& error) {
            Log::Error("[Assets] The new manifest will last for this run only: {}", error.what());
            // The new manifest is already in use at this point; the failure says only that it was
            // not saved.
            operation->state = State::Failed;
        }
    }
    return AssetHandle<bool>(operation);
}

Routine AssetCatalog::RefreshManifest() {
    const std::vector<std::string> changed = co_await CheckForCatalogUpdates();
    // When nothing has changed the list is empty, and this call leaves the manifest alone.
    co_await UpdateCatalogs(changed);
}

// Downloads

AssetHandle<bool> AssetCatalog::Fetch(const std::string& key) {
    // The lambda only calls the coroutine, which takes the key by value, so capturing by reference
    // is fine: it runs before Fetch returns.
    return JoinOrStart(_fetches, key, Share::WhileRunning, [&](auto& operation) { return RunFetch(operation, key); });
}

Routine AssetCatalog::RunFetch(AssetOperationOf<bool>& operation, std::string key) {
    // Thrown outside the try block, so an unknown key fails at once and does not mark the manifest
    // as outdated.
    if (!FindEntry(key)) throw FileError(fmt::format("No asset has the key {}", key));
    // Copied, because an update may replace the manifest while this routine waits, and the pointer
    // would then dangle.
    const AssetManifest::Entry entry = *FindEntry(key);
    operation.download.totalBytes = entry.size;
    try {
        const WebRequest request = Send({.url = _places.address + EncodePath(entry.file), .largestReply = entry.size});
        while (!request.IsDone()) {
            co_await NextFrame();
            operation.download.downloadedBytes = request.downloadedBytes();
        }
        if (!request.response().IsSuccess()) throw FileError(request.response().error);
        // Hashing and writing happen on a worker. It gets copies of the cache, entry and bytes, so
        // it shares no state with the catalog.
        co_await OnWorker([cache = _cache, key, entry, bytes = request.response().body] {
            cache.Store(key, entry.sha256, bytes);
            return true;
        });
    } catch (const FileError& error) {
        Log::Warning("[Assets] Cannot download {}: {}", key, error.what());
        operation.download.hadNoRoom = error.IsNoRoom();
        // Makes the next download refresh the manifest first, in case the listed file has been
        // replaced on the server.
        _mayBeOutdated = true;
        // With no version at all on the device the fetch fails. Otherwise the key is marked stale
        // and the fetch succeeds, because FindUsableFile will now return the old copy.
        if (!FindAnyFile(key)) co_return;
        _staleKeys.insert(key);
    }
    Succeed(operation, true);
}

Routine AssetCatalog::FetchAll(DownloadStatus& status, std::vector<std::string> keys, bool& succeeded) {
    std::vector<AssetHandle<bool>> fetches;
    for (const std::string& key : keys) {
        if (!FindUsableFile(key)) fetches.push_back(Fetch(key));
    }
    while (true) {
        // Added up afresh on every pass, since each fetch reports its running total and not an
        // increase.
        status = {};
        for (const AssetHandle<bool>& fetch : fetches) {
            status.downloadedBytes += fetch.downloadStatus().downloadedBytes;
            status.totalBytes += fetch.downloadStatus().totalBytes;
            status.hadNoRoom = status.hadNoRoom || fetch.downloadStatus().hadNoRoom;
        }
        // Tested after the sums, so the last pass records the final figures. With nothing to fetch
        // it holds at once, and the result is success without waiting a frame. One failed fetch
        // does not cut the others short.
        if (std::ranges::all_of(fetches, &AssetHandle<bool>::IsDone)) break;
        co_await NextFrame();
    }
    succeeded = std::ranges::all_of(fetches, &AssetHandle<bool>::Succeeded);
}

AssetHandle<bool> AssetCatalog::DownloadDependencies(const std::string& key) {
    // Every call gets its own operation and progress, but the fetches beneath are shared by key,
    // so two downloads running together do not request the same file twice.
    return AssetHandle<bool>(Start<bool>([&](auto& operation) { return RunDownload(operation, key); }));
}

Routine AssetCatalog::RunDownload(AssetOperationOf<bool>& operation, std::string key) {
    const std::optional<std::uint64_t> size = GetDownloadSize(key);
    // The manifest is refreshed for an unknown key, or when something is missing and an earlier
    // fetch failed. If everything is on the device, no request is sent.
    if (!size || (*size > 0 && _mayBeOutdated)) co_await RefreshManifest();
    bool succeeded = false;
    // The dependencies are worked out after the refresh, so companions listed only in the new
    // manifest are included.
    co_await FetchAll(operation.download, WithDependencies(key), succeeded);
    if (succeeded) Succeed(operation, true);
}

// Loads

template <class T, class Decode, class Wrap>
Routine AssetCatalog::RunLoad(AssetOperationOf<T>& operation, std::string key, Decode decode, Wrap wrap) {
    // A load refreshes the manifest only for an unknown key; otherwise it trusts the entry it has.
    if (!GetDownloadSize(key)) co_await RefreshManifest();

    // The second round fetches a cached file again that has gone bad on the disk.
    for (int round = 0; round < 2; ++round) {
        bool isOnDevice = false;
        // Fetches this one file without its companions, which need loads of their own.
        co_await FetchAll(operation.download, {key}, isOnDevice);
        const std::optional<AssetFile> file = isOnDevice ? FindUsableFile(key) : std::nullopt;
        if (!file) co_return;

        // Reading, checking and decoding run on a worker. The wrap step comes later, back in this
        // routine.
        auto [isIntact, decoded] = co_await OnWorker([file, decode] {
            const std::optional<std::string> bytes = file->Read();
            return std::pair(bytes.has_value(), bytes ? decode(*bytes) : std::nullopt);
        });
        if (decoded) {
            Succeed<T>(operation, wrap(std::move(*decoded)));
            co_return;
        }
        Log::Warning("[Assets] {} is damaged.", key);
        // Bytes that match their digest but do not decode would be the same after another
        // download, so the load gives up. It also gives up when the file cannot be evicted, as
        // with a bundled one, because the next round would find it again.
        if (isIntact || !_cache.Evict(key, *file)) co_return;
    }
}

AssetHandle<PicturePtr> AssetCatalog::LoadPicture(const std::string& key) {
    // While any handle to the picture lives, further calls get the same object; after that it is
    // loaded anew.
    return JoinOrStart(_pictures, key, Share::WhileHeld, [&](auto& operation) {
        return RunLoad(operation, key, DecodePicture,
                       [](VectorPicture picture) { return std::make_shared<const VectorPicture>(std::move(picture)); });
    });
}

AssetHandle<TexturePtr> AssetCatalog::LoadTexture(const std::string& key) {
    return JoinOrStart(_textures, key, Share::WhileHeld, [&](auto& operation) {
        return RunLoad(
            operation, key, [](std::string_view bytes) { return Png::Decode(bytes); },
            [key](Image image) { return Texture::FromImage(std::move(image), key); });
    });
}

}  // namespace Tessarune
