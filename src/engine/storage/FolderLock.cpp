/*
 * Opens a folder, creating it if needed, and holds an exclusive lock on its descriptor until the
 * object goes. Unfinished writes are swept away once the lock is held.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>

namespace Tessarune {
namespace {

int OpenFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int number = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (number >= 0) return number;
    // An error from creating the folder is kept, since it tells more than the open that failed
    // after it.
    if (!error) error.assign(errno, std::generic_category());
    throw FileError(fmt::format("Cannot use the folder {}: {}", folder.string(), error.message()));
}

}  // namespace

FolderLock::FolderLock(const Path& folder) : _folder(OpenFolder(folder)) {
    if (flock(_folder.number(), LOCK_EX | LOCK_NB) != 0) {
        throw FileError(fmt::format("The folder {} is in use by another running copy", folder.string()));
    }
    Files::RemoveUnfinishedWrites(folder);
}

}  // namespace Tessarune
