/*
 * Keeps downloaded assets as files named after their SHA-256, in one folder for each key. The name
 * doubles as the expected digest: Store checks it before writing, and AssetFile::Read checks it
 * again on loading. The Find methods look only at names, so a file they return may still turn out
 * to be damaged.
 */
#include "engine/assets/AssetCache.h"

#include <vector>

#include "engine/base/Digest.h"

namespace Tessarune {
namespace {

constexpr std::string_view kExtension = ".bin";

std::vector<AssetFile> VersionsIn(const Path& folder) {
    std::vector<AssetFile> versions;
    std::error_code missing;
    // The error code makes a folder that does not exist yield an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.path().extension() == kExtension) versions.push_back({entry.path(), entry.path().stem()});
    }
    return versions;
}

}  // namespace

std::optional<std::string> AssetFile::Read() const {
    std::optional<std::string> bytes = Files::TryRead(path);
    if (bytes && Sha256Hex(*bytes) != sha256) bytes.reset();
    return bytes;
}

std::optional<AssetFile> AssetCache::Find(const std::string& key, const std::string& sha256) const {
    // The ending is joined with concat, because the slash operator would add another path level.
    const Path path = (FolderOf(key) / sha256).concat(kExtension);
    if (!Files::Exists(path)) return std::nullopt;
    return AssetFile{path, sha256};
}

std::optional<AssetFile> AssetCache::FindAnyVersion(const std::string& key) const {
    const std::vector<AssetFile> versions = VersionsIn(FolderOf(key));
    if (versions.empty()) return std::nullopt;
    // Directory order is unspecified, so with several versions present this may be any of them.
    return versions.front();
}

void AssetCache::Store(const std::string& key, const std::string& sha256, std::string_view bytes) const {
    // Checked before writing, so a bad download never displaces a good copy.
    if (Sha256Hex(bytes) != sha256) throw FileError("The download does not match its digest");
    Files::Write((FolderOf(key) / sha256).concat(kExtension), bytes);
    // Old versions go only after the new one is written; if the write throws, they are still there
    // to fall back on.
    for (const AssetFile& version : VersionsIn(FolderOf(key))) {
        if (version.sha256 != sha256) Evict(key, version);
    }
}

bool AssetCache::Evict(const std::string& key, const AssetFile& file) const {
    std::error_code stays;
    // The folder comparison keeps bundled files from being deleted through the cache.
    return file.path.parent_path() == FolderOf(key) && std::filesystem::remove(file.path, stays);
}

Path AssetCache::FolderOf(const std::string& key) const {
    // Keys come from outside; their digests are always safe as names.
    return _folder / Sha256Hex(key);
}

}  // namespace Tessarune
