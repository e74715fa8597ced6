#pragma once

#include <memory>

#include "engine/storage/Files.h"

namespace Tessarune {

struct Exchange;

/// The thread that waits on the sockets of all requests, so that neither a handshake holds up a frame nor the frame
/// rate a download. Exchanges that are still running when it goes are dropped.
class NetworkThread {
public:
    /// How many connections one host gets at once. The web client hands a host no more requests than this, so that
    /// none waits inside the library, where its turn could not be seen.
    static constexpr long kConnectionsPerHost = 6;

    explicit NetworkThread(Path caFile);
    ~NetworkThread();

    void Add(std::shared_ptr<Exchange> exchange);

    /// Makes it look for cancelled exchanges now.
    void Wake();

private:
    struct Loop;
    std::unique_ptr<Loop> _loop;
};

}  // namespace Tessarune
