#pragma once

#include <set>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetManifest.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"

namespace Tessarune {

struct VectorPicture;

using PicturePtr = std::shared_ptr<const VectorPicture>;

/// The remote asset catalogue: pictures and textures by key, from the files that ship with the game, from the disk
/// cache or from the data host. What is on the device loads with no network, and an older copy stands in for a newer
/// one that cannot be fetched. Failures are logged. It lives as long as the engine.
class AssetCatalog {
public:
    using RequestHook = std::function<void(WebRequestOptions&)>;

    struct Places {
        /// The address of the host's asset folder, ending in "/".
        std::string address;
        Path cacheFolder;
        Path bundledFolder;
    };

    /// The start waits for the first check, so a host must not be able to make it take longer than this.
    static constexpr double kCheckTimeout = 15;

    explicit AssetCatalog(Places places);

    /// The hook may change each request before it is sent.
    void SetRequestHook(RequestHook hook) { _requestHook = std::move(hook); }

    /// The names of the manifests that have changed on the host.
    AssetHandle<std::vector<std::string>> CheckForCatalogUpdates();
    /// Puts the manifests that the check found to use, and keeps them for later runs.
    AssetHandle<bool> UpdateCatalogs(const std::vector<std::string>& names);

    /// The bytes still to fetch for a key and its dependencies (a picture's back and rasters); nothing for a key that
    /// no manifest knows.
    std::optional<std::uint64_t> GetDownloadSize(const std::string& key) const;
    /// Brings a key and its dependencies to the device. An unknown key is first looked for in a fresh manifest.
    AssetHandle<bool> DownloadDependencies(const std::string& key);

    /// Both download on demand and decode on a worker. While a handle is held, loads of its key share its result.
    AssetHandle<PicturePtr> LoadPicture(const std::string& key);
    /// The texture is named after the key.
    AssetHandle<TexturePtr> LoadTexture(const std::string& key);

private:
    template <class T>
    using Operations = std::map<std::string, std::weak_ptr<AssetOperationOf<T>>>;

    struct FetchedManifest {
        std::string text;
        AssetManifest manifest;
    };

    const AssetManifest::Entry* FindEntry(const std::string& key) const;
    std::optional<AssetFile> FindUsableFile(const std::string& key) const;
    std::optional<AssetFile> FindAnyFile(const std::string& key) const;
    std::vector<std::string> WithDependencies(const std::string& key) const;
    WebRequest Send(WebRequestOptions options) const;
    AssetHandle<bool> Fetch(const std::string& key);

    Routine RunCheck(AssetOperationOf<std::vector<std::string>>& operation);
    Routine RefreshManifest();
    Routine RunFetch(AssetOperationOf<bool>& operation, std::string key);
    Routine FetchAll(DownloadStatus& status, std::vector<std::string> keys, bool& succeeded);
    Routine RunDownload(AssetOperationOf<bool>& operation, std::string key);
    template <class T, class Decode, class Wrap>
    Routine RunLoad(AssetOperationOf<T>& operation, std::string key, Decode decode, Wrap wrap);

    Places _places;
    AssetCache _cache;
    AssetManifest _bundled;
    AssetManifest _remote;
    std::optional<FetchedManifest> _update;
    RequestHook _requestHook;

    /// A failed download may mean that the host has moved on to other files.
    bool _mayBeOutdated = false;
    /// Keys whose newest version could not be fetched in this run; their older copies count as current.
    std::set<std::string> _staleKeys;

    Operations<std::vector<std::string>> _checks;
    Operations<bool> _fetches;
    Operations<PicturePtr> _pictures;
    Operations<TexturePtr> _textures;
};

AssetCatalog& GetAssets();

}  // namespace Tessarune
