/*
 * Keeps typed values in a map that is filled from a JSON object at the start and written out whole
 * after each change.
 */
#include "engine/storage/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/JsonText.h"

namespace Tessarune {

KeyValueStore::KeyValueStore(Path file) : _file(std::move(file)) {
    const std::optional<std::string> text = _file.Read();
    if (!text) return;
    const Json stored = TryParseJson(*text);
    if (!stored.is_object()) {
        _file.SetAsideDamaged();
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // The JSON number's own form picks the type: 2 loads as an int, 2.0 as a float. Other
        // kinds, such as true or null, are skipped, and the next save leaves them out.
        if (value.is_number_integer()) _values[key] = ClampedInt(value);
        if (value.is_number_float()) _values[key] = value.get<float>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) Save();
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    // After a failed save even an unchanged value goes on to Save, which tries the whole map
    // again.
    if (found != _values.end() && found->second == value && !_hasUnsavedChanges) return;
    _values[std::string(key)] = std::move(value);
    Save();
}

void KeyValueStore::Save() {
    Json stored = Json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    try {
        // Bytes that are not UTF-8 are replaced, where dump would otherwise throw.
        _file.Write(stored.dump(2, ' ', false, Json::error_handler_t::replace));
        _hasUnsavedChanges = false;
    } catch (const FileError& error) {
        _hasUnsavedChanges = true;
        Log::Error("{}", error.what());
    }
}

}  // namespace Tessarune
