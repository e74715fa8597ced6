#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace Tessarune {

/// A bare TLS socket on loopback that keeps each request's bytes and answers with the bytes it is told to, one
/// connection at a time. It shares nothing with the data host, so the two cannot agree on a mistake.
class RawServer {
public:
    /// Called on the server's thread.
    using Responder = std::function<std::string(const std::string& request)>;

    explicit RawServer(Responder responder);
    ~RawServer();

    /// A whole reply. Each of the `headers` ends with CR LF.
    static std::string Reply(std::string_view body, int status = 200, std::string_view headers = "");

    /// "127.0.0.1:port".
    std::string HostName() const;
    /// Settings that make this the trusted, primary host.
    std::string ClientConfig() const;

    /// Hands over the requests that came since the last call.
    std::vector<std::string> TakeRequests();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// A TLS host on loopback that answers every request with a head and then a body that grows by a few bytes for each
/// Pulse: the host that holds a request open without ever stalling. The body ends only with the connection, unless a
/// length is announced. It takes any number of connections at once, or, as a host with a single worker does, one
/// after the other, leaving the rest waiting in its backlog before their handshake.
class TricklingServer {
public:
    enum class Connections { AllAtOnce, OneAtATime };

    explicit TricklingServer(std::optional<std::size_t> announcedLength = std::nullopt,
                             Connections connections = Connections::AllAtOnce);
    ~TricklingServer();

    /// Sends `bytes` more on every connection that has been answered.
    void Pulse(std::size_t bytes = 1);

    /// "127.0.0.1:port".
    std::string HostName() const;
    /// Settings that make this the trusted primary and fallback host, with every address of the data host here.
    std::string ClientConfig() const;
    /// The request lines so far, such as "GET /tags.xml HTTP/1.1".
    std::vector<std::string> RequestLines() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Tessarune
