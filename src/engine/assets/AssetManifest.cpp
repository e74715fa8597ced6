/*
 * Parses manifest JSON into a map from key to file, size and digest, all or nothing: one bad entry
 * rejects the whole text. Each entry passes IsUsable before it is stored, so callers of Find need
 * not check it again.
 */
#include "engine/assets/AssetManifest.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/storage/Files.h"

namespace Tessarune {
namespace {

constexpr int kVersion = 1;
// SHA-256 gives 32 bytes, written as two hex digits each. Upper-case digits are refused.
constexpr std::size_t kDigestLength = 64;

bool IsUsable(const AssetManifest::Entry& entry) {
    return std::ranges::all_of(Split(entry.file, '/'), Files::IsSafeName) &&
           entry.size <= AssetManifest::kLargestAsset && entry.sha256.size() == kDigestLength &&
           entry.sha256.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::optional<AssetManifest> AssetManifest::Parse(std::string_view text) {
    try {
        // Order does not matter here, and the ordered kind searches its thousands of members one by one.
        const auto json = nlohmann::json::parse(text);
        // A missing member makes at() throw, which ends in the same empty result as a wrong
        // version.
        if (json.at("version") != kVersion || !json.at("assets").is_object()) return std::nullopt;

        AssetManifest manifest;
        for (const auto& [key, value] : json.at("assets").items()) {
            // The library converts numbers silently: without this check 1.5 would be read as 1.
            if (!value.at("size").is_number_unsigned()) return std::nullopt;
            Entry entry{value.at("file"), value.at("size"), value.at("sha256")};
            if (!IsUsable(entry)) return std::nullopt;
            manifest._entries.emplace(key, std::move(entry));
        }
        return manifest;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

const AssetManifest::Entry* AssetManifest::Find(const std::string& key) const {
    // The pointer leads into the map, so it lasts only until the manifest is destroyed or assigned
    // over.
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

}  // namespace Tessarune
