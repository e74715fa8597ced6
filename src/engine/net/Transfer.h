#pragma once

#include <atomic>
#include <deque>

#include "engine/net/WebRequest.h"

namespace Tessarune {

/// The side of a request that the network thread works on. The main thread reads the outcome only after `hasEnded`.
struct Exchange {
    explicit Exchange(WebRequestOptions requestOptions) : options(std::move(requestOptions)) {}

    const WebRequestOptions options;
    std::atomic<std::size_t> receivedBytes = 0;
    /// Of the request's body.
    std::atomic<std::size_t> sentBytes = 0;
    std::atomic<bool> isCancelled = false;
    std::atomic<bool> hasEnded = false;

    std::string error;
    int status = 0;
    std::string body;
};

/// The side of a request that only the main thread sees, shared by the WebRequest and the WebClient.
struct Transfer {
    std::shared_ptr<Exchange> exchange;
    WebResponse response;
    std::function<void(const WebResponse&)> callback;
    std::shared_ptr<const bool> ownerLife;
    /// Whose connections it takes.
    std::string hostKey;

    /// Set when it is handed to the network.
    double startTime = 0;
    double lastProgressTime = 0;
    std::size_t seenBytes = 0;
    struct Progress {
        double time = 0;
        std::size_t bytes = 0;
    };
    /// Where the bytes stood each time they moved, from the last one before the least rate's window on.
    std::deque<Progress> progress;
    bool isAbandoned = false;
    bool isDone = false;

    bool IsWanted() const { return !isAbandoned && (!ownerLife || *ownerLife); }
};

}  // namespace Tessarune
