#pragma once

#include <memory>

#include "host/Credentials.h"
#include "host/Exchange.h"

namespace Tessarune::Host {

/// Answers GET requests and multipart POSTs on threads of its own, from Serve until it goes. Going cuts every open
/// connection and waits for the responder to return.
class HttpsServer {
public:
    /// A form over this size gets 413 and never reaches the responder.
    static constexpr std::size_t kLargestForm = 6 << 20;

    /// Port 0 takes a free one. Throws when it cannot listen. Clients that connect wait until Serve, so that what
    /// the responder needs can be made once the port is known.
    HttpsServer(const std::string& address, int port, const Certificate& certificate, Responder responder);
    ~HttpsServer();

    int port() const { return _port; }

    /// Once only.
    void Serve();

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
    int _port;
};

}  // namespace Tessarune::Host
