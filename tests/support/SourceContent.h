#pragma once

#include "engine/base/Application.h"

namespace Tessarune {

/// The authors' content/ in the source tree. It lies beside the folder that the build's assets/ links to.
inline std::filesystem::path SourceContentFolder() {
    return std::filesystem::canonical(InstallFolder() / "assets").parent_path() / "content";
}

}  // namespace Tessarune
