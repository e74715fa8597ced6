/*
 * Derives the install folder from Linux's link to the running executable, and asset paths from
 * that folder.
 */
#include "engine/base/Application.h"

namespace Tessarune {

const std::filesystem::path& InstallFolder() {
    // For example, /opt/game/bin/run gives /opt/game.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return folder;
}

std::filesystem::path AssetPath(const std::filesystem::path& relative) {
    return InstallFolder() / "assets" / relative;
}

}  // namespace Tessarune
