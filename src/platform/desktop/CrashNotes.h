#pragma once

#include "engine/storage/Files.h"

namespace Tessarune::Platform {

/// While this lives, a fatal signal or an exception that leaves game code adds a note with a backtrace to the file.
/// After a signal the process still dies as it would have. There is one at a time.
class CrashNotes {
public:
    explicit CrashNotes(const Path& file);
    CrashNotes(const CrashNotes&) = delete;
    CrashNotes& operator=(const CrashNotes&) = delete;
    ~CrashNotes();
};

}  // namespace Tessarune::Platform
