#pragma once

#include <memory>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace Tessarune {

/// The program's configuration: every JSON file of assets/config/ merged into one object, with the user's files
/// merged over it.
class Settings {
public:
    /// Loads the defaults.
    Settings();

    /// Throws FileError, with the reason, for a file that is no JSON object or gives a setting the wrong type.
    void MergeFile(const Path& file);

    /// As MergeFile, for JSON text.
    void MergeText(std::string_view text);

    const Json& values() const { return *_values; }

private:
    std::shared_ptr<const Json> _values;
};

const Json& GetSettings();

}  // namespace Tessarune
