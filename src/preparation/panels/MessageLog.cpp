/*
 * Listens to the log and keeps the lines that concern the author, newest first. One mutex guards
 * the messages and the error count, so lines may arrive on another thread than the one that reads
 * them.
 */
#include "preparation/panels/MessageLog.h"

namespace Tessarune::Preparation {
namespace {

constexpr std::size_t kKeptMessages = 50;

/// The game's services, which tag their lines in brackets, look for a data host that the tool does not need.
bool IsForAuthor(Log::Level level, std::string_view line) {
    // Of the infos, "Saved " lines pass; other levels pass unless they start with a bracket.
    return level == Log::Level::Info ? line.starts_with("Saved ") : !line.starts_with('[');
}

}  // namespace

MessageLog::MessageLog() {
    Log::SetListener([this](Log::Level level, std::string_view line) {
        if (!IsForAuthor(level, line)) return;
        if (line.starts_with(Log::kUncaughtPrefix)) line.remove_prefix(line.find(": ") + 2);
        const std::scoped_lock lock(_mutex);
        _messages.push_front({level == Log::Level::Error, std::string(line)});
        // The 51st message pushes out the oldest, at the back.
        if (_messages.size() > kKeptMessages) _messages.pop_back();
        if (level == Log::Level::Error) ++_errorCount;
    });
}

MessageLog::~MessageLog() {
    // The listener holds this object's address, so it must be detached.
    Log::SetListener({});
}

std::deque<MessageLog::Message> MessageLog::Latest() const {
    const std::scoped_lock lock(_mutex);
    return _messages;
}

int MessageLog::ErrorCount() const {
    const std::scoped_lock lock(_mutex);
    return _errorCount;
}

void MessageLog::Clear() {
    const std::scoped_lock lock(_mutex);
    // The error count stays as it is.
    _messages.clear();
}

}  // namespace Tessarune::Preparation
