/*
 * Parses arbitrary bytes as an asset manifest and checks that an entry named fox keeps its size
 * limit and stays inside /assets.
 */
#include <filesystem>

#include "Fuzzer.h"
#include "engine/assets/AssetManifest.h"

void Tessarune::Fuzz(std::string_view input) {
    const auto manifest = AssetManifest::Parse(input);
    const AssetManifest::Entry* entry = manifest ? manifest->Find("fox") : nullptr;
    if (!entry) return;

    Require(entry->size <= AssetManifest::kLargestAsset);
    Require((std::filesystem::path("/assets") / entry->file).lexically_normal().string().starts_with("/assets/"));
}
