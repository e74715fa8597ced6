#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/Files.h"

namespace Tessarune::Coloring {

/// A write of one file that a worker does later. Of two writes to the same file, the later one claimed always lands,
/// whichever worker runs first: an earlier one that has not written by then never does. Claim on the main thread,
/// write on any.
class LatestFileWrite {
public:
    /// Also stops every earlier claim of that file that has not written yet.
    static LatestFileWrite Claim(Path path);

    /// An empty text, or why it failed. Skipped, with no failure, once a later claim was made.
    std::string Write(std::string_view contents) const;

private:
    LatestFileWrite(Path path, std::uint64_t claim) : _path(std::move(path)), _claim(claim) {}

    Path _path;
    std::uint64_t _claim;
};

}  // namespace Tessarune::Coloring
