#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/base/Log.h"

namespace Tessarune::Preparation {

/// Keeps the log's latest warnings, errors and saves for the author. It is the log's listener while it lives.
class MessageLog {
public:
    struct Message {
        bool isError = false;
        std::string text;
    };

    MessageLog();
    ~MessageLog();

    /// The newest first.
    std::deque<Message> Latest() const;
    int ErrorCount() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::deque<Message> _messages;
    int _errorCount = 0;
};

}  // namespace Tessarune::Preparation
