#pragma once

#include <map>
#include <variant>

#include "engine/storage/PlayerFile.h"

namespace Tessarune {

/// Small state that outlives the run. Every change is written at once; a write that fails is logged, and the value
/// stays in memory for the next one. A value of another type than the one asked for reads as the fallback.
class KeyValueStore {
public:
    /// A damaged file is copied aside and the store starts empty. A file that is left alone (PlayerFile) leaves the
    /// store empty too, and this run's changes stay in memory.
    explicit KeyValueStore(Path file);

    bool isFileLeftAlone() const { return _file.isLeftAlone(); }

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        return Get(key, std::move(fallback));
    }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);

    /// Switches are stored as 1 and 0, and "on" means exactly 1.
    bool GetSwitch(std::string_view key, bool fallback) const { return GetInt(key, fallback ? 1 : 0) == 1; }
    void SetSwitch(std::string_view key, bool on) { SetInt(key, on ? 1 : 0); }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = _values.find(key);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, Value value);
    void Save();

    PlayerFile _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _hasUnsavedChanges = false;
};

KeyValueStore& GetStore();

}  // namespace Tessarune
