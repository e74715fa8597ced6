#pragma once

#include <cstdlib>

#include "engine/storage/Files.h"

namespace Tessarune {

/// A fresh folder that is removed, with everything in it, when this goes.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "tessarune-XXXXXX";
        if (!mkdtemp(name.data())) throw FileError("Cannot make a temporary folder");
        _path = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const Path& path() const { return _path; }
    Path operator/(const Path& relative) const { return _path / relative; }

private:
    Path _path;
};

}  // namespace Tessarune
