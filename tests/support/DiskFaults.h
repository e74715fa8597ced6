#pragma once

#include <functional>
#include <vector>

#include "engine/storage/Files.h"

namespace Tessarune {

/// A file that is there and cannot be taken in, and so must be left as it is: one that cannot be read, or a damaged one
/// whose copy aside cannot be written.
struct KeptFileCase {
    std::string what;
    /// What the file is to hold: the sound text, or the first half of it.
    std::string text;
    /// Makes the disk fail so, until ClearDiskFaults.
    std::function<void()> failDisk;
};

std::vector<KeptFileCase> KeptFileCases(const Path& file, const std::string& soundText);

void ClearDiskFaults();

}  // namespace Tessarune
