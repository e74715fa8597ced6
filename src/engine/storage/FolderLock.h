#pragma once

#include "engine/storage/FileDescriptor.h"
#include "engine/storage/Files.h"

namespace Tessarune {

/// Keeps a second program out of a folder for as long as it lives. The system lets go of it after a crash.
class FolderLock {
public:
    /// Creates the folder if it is missing, and clears away what writes that were cut short have left in it. Throws
    /// FileError when it is unusable or someone else holds it.
    explicit FolderLock(const Path& folder);

private:
    FileDescriptor _folder;
};

}  // namespace Tessarune
