#pragma once

#include <memory>

#include "host/ConnectionWatch.h"
#include "host/Credentials.h"
#include "host/Exchange.h"

namespace Tessarune::Host {

/// Answers GET requests and multipart POSTs from Serve until it goes. A few threads wait on every connection at once,
/// so that one that trickles or idles costs a socket and a little memory; whole requests go to the responder on
/// workers of their own. Going cuts every open connection and waits for the responder to return.
class HttpsServer {
public:
    /// A form over this size gets 413 and never reaches the responder.
    static constexpr std::size_t kLargestForm = 6 << 20;
    /// What the forms that are arriving may hold together, and those from one address other than loopback: about
    /// three whole forms. A form that would pass either gets 503.
    static constexpr std::size_t kFormsAtOnce = 160 << 20;
    static constexpr std::size_t kFormsFromOneAddress = 20 << 20;

    /// Port 0 takes a free one. Throws when it cannot listen. Clients that connect wait until Serve, so that what
    /// the responder needs can be made once the port is known.
    HttpsServer(const std::string& address, int port, const Certificate& certificate, ConnectionLimits limits,
                Responder responder, FieldJudge judge);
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
