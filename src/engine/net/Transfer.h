#pragma once

#include <atomic>

#include "engine/net/WebRequest.h"

namespace Tessarune {

/// The side of a request that the network thread works on. The main thread reads the outcome only after `hasEnded`.
struct Exchange {
    explicit Exchange(WebRequestOptions requestOptions) : options(std::move(requestOptions)) {}

    const WebRequestOptions options;
    std::atomic<std::size_t> receivedBytes = 0;
    /// Of the request's body.
    std::atomic<std::size_t> sentBytes = 0;
    std::atomic<bool> hasConnection = false;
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
    std::string origin;

    double startTime = 0;
    double lastProgressTime = 0;
    std::size_t seenBytes = 0;
    /// It had no connection when the last frame looked.
    bool isQueued = true;
    bool isAbandoned = false;
    bool isDone = false;

    bool IsWanted() const { return !isAbandoned && (!ownerLife || *ownerLife); }
};

}  // namespace Tessarune
