#pragma once

#include <chrono>

#include "pack/Importer.h"

namespace Tessarune::Pack {

/// Ends an import that would keep its author waiting for minutes. It counts from its creation.
class Deadline {
public:
    std::chrono::steady_clock::time_point end() const { return _end; }

    /// Throws ImportError once the time is up.
    void Check() const {
        if (std::chrono::steady_clock::now() >= _end) throw ImportError("it is too intricate to import in a minute");
    }

private:
    std::chrono::steady_clock::time_point _end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
};

}  // namespace Tessarune::Pack
