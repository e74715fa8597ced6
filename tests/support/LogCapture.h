#pragma once

#include <mutex>
#include <vector>

#include "engine/base/Log.h"

namespace Tessarune {

/// Keeps every log line written while it lives. Only warnings and errors are printed meanwhile.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The lines that contain the text.
    std::vector<std::string> Matching(std::string_view text) const;
    bool Contains(std::string_view text) const { return !Matching(text).empty(); }
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

}  // namespace Tessarune
