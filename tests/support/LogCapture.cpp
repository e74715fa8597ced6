/*
 * Collects log lines through the listener of Log, under a mutex because lines may come from
 * several threads while a test searches them.
 */
#include "support/LogCapture.h"

#include <cstdlib>

namespace Tessarune {

LogCapture::LogCapture() {
    Log::SetPrintedLevel(std::getenv("TESSARUNE_VERBOSE") ? Log::Level::Info : Log::Level::Warning);
    Log::SetListener([this](Log::Level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // The listener holds a pointer to this object, so it must not outlive it.
    Log::SetListener({});
}

std::vector<std::string> LogCapture::Matching(std::string_view text) const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> found;
    for (const std::string& line : _lines) {
        if (line.find(text) != std::string::npos) found.push_back(line);
    }
    return found;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
}

}  // namespace Tessarune
