#pragma once

#include <vector>

namespace Tessarune {

/// Puts a static record back to its first values whenever an engine stops, so that a game started again in the same
/// process, as tests do, begins like a new run. Declare one as a static object in the record's source file.
class ResetWithEngine {
public:
    explicit ResetWithEngine(void (*reset)()) { Resets().push_back(reset); }

    static void RunAll() {
        for (const auto reset : Resets()) reset();
    }

private:
    static std::vector<void (*)()>& Resets() {
        static std::vector<void (*)()> resets;
        return resets;
    }
};

}  // namespace Tessarune
