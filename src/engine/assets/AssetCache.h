#pragma once

#include "engine/storage/Files.h"

namespace Tessarune {

/// A copy of an asset on the device, and the digest that it must have.
struct AssetFile {
    Path path;
    std::string sha256;

    /// Nothing when the file is unreadable or no longer matches its digest.
    std::optional<std::string> Read() const;
};

/// The downloaded assets on disk. Each key has a folder with one file, named after its digest, so the cache needs no
/// index that could fall out of step with it. A value that is safe to copy to a worker.
class AssetCache {
public:
    explicit AssetCache(Path folder) : _folder(std::move(folder)) {}

    std::optional<AssetFile> Find(const std::string& key, const std::string& sha256) const;
    std::optional<AssetFile> FindAnyVersion(const std::string& key) const;

    /// Replaces the key's other versions. Throws FileError when the bytes do not match the digest or cannot be written.
    void Store(const std::string& key, const std::string& sha256, std::string_view bytes) const;

    /// False when the file is not the cache's own, or stays.
    bool Evict(const std::string& key, const AssetFile& file) const;

private:
    Path FolderOf(const std::string& key) const;

    Path _folder;
};

}  // namespace Tessarune
