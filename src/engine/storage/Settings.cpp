/*
 * Lays JSON objects over one another: a later value replaces an earlier one, and nested objects
 * combine key by key. The default files pass through the same MergeFile and MergeText as later
 * additions. Each merge works on a copy, so a patch that fails halfway leaves the current values
 * as they were.
 */
#include "engine/storage/Settings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <set>

#include "engine/base/Application.h"
#include "engine/storage/JsonText.h"

namespace Tessarune {
namespace {

void Merge(Json& base, const Json& patch, const std::string& prefix) {
    for (const auto& [key, value] : patch.items()) {
        Json& current = base[key];
        // A key new to the base arrives as null and takes any type. The type name is "number" for
        // 1 and 0.5 alike, so either may replace the other.
        if (!current.is_null() && std::string_view(current.type_name()) != value.type_name()) {
            throw FileError(fmt::format("\"{}{}\" must be of type {}", prefix, key, current.type_name()));
        }
        if (current.is_object()) {
            Merge(current, value, prefix + key + ".");
        } else {
            current = value;
        }
    }
}

}  // namespace

Settings::Settings() : _values(std::make_shared<Json>(Json::object())) {
    // Sorted, because a directory lists its entries in no fixed order and the last file to set a
    // key wins.
    std::set<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath("config"))) {
        if (entry.path().extension() == ".json") files.insert(entry.path());
    }
    for (const Path& file : files) MergeFile(file);
}

void Settings::MergeFile(const Path& file) {
    const std::string text = Files::Read(file);
    try {
        MergeText(text);
    } catch (const std::exception& error) {
        throw FileError(fmt::format("Cannot use the configuration {}: {}", file.string(), error.what()));
    }
}

void Settings::MergeText(std::string_view text) {
    const Json patch = ParseJson(text);
    if (!patch.is_object()) throw FileError("it is not a JSON object");
    auto merged = std::make_shared<Json>(*_values);
    Merge(*merged, patch, "");
    _values = std::move(merged);
}

}  // namespace Tessarune
