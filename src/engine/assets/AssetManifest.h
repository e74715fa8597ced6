#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tessarune {

/// The list of a folder of assets: for each key its file, size and SHA-256.
class AssetManifest {
public:
    static constexpr std::string_view kFileName = "manifest.json";
    static constexpr std::uint64_t kLargestAsset = 64 << 20;

    struct Entry {
        /// Under the manifest's folder, with "/" between its pieces, each of them safe as a name.
        std::string file;
        std::uint64_t size = 0;
        std::string sha256;

        bool operator==(const Entry&) const = default;
    };

    /// Nothing for text that is cut off, of another version, or has an entry that could not be used safely.
    static std::optional<AssetManifest> Parse(std::string_view text);

    /// Null for an unknown key.
    const Entry* Find(const std::string& key) const;

    bool operator==(const AssetManifest&) const = default;

private:
    std::map<std::string, Entry> _entries;
};

}  // namespace Tessarune
