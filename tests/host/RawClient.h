#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/storage/Files.h"

struct ssl_st;
struct ssl_ctx_st;

namespace Tessarune::Host {

/// A TLS client that sends exactly the bytes that it is given, as a hostile or broken one would, and reads the replies
/// that a host on loopback gives.
class RawClient {
public:
    /// What the host's certificate must show.
    struct Trust {
        /// A name or an address.
        std::string name;
        Path authorityFile;
    };

    /// Throws std::runtime_error when it cannot connect or shake hands within the time. Without trust it takes any
    /// certificate, for tests of the host's HTTP rather than of its name.
    RawClient(const std::string& address, int port, std::optional<Trust> trust,
              std::chrono::milliseconds patience = std::chrono::seconds(10));
    explicit RawClient(int port, std::chrono::milliseconds patience = std::chrono::seconds(10))
        : RawClient("127.0.0.1", port, std::nullopt, patience) {}
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    /// False once the host has hung up.
    bool Send(std::string_view bytes);

    /// The status of the next reply, whose body is then body(); nothing when none comes whole within the time or the
    /// host hangs up first.
    std::optional<int> Reply(std::chrono::milliseconds patience);
    const std::string& body() const { return _body; }

    /// True once the host has closed the connection, within the time.
    bool IsClosed(std::chrono::milliseconds patience);

private:
    std::optional<std::string> ReadUntil(std::string_view end, std::chrono::steady_clock::time_point deadline);
    int Read(char* bytes, int size, std::chrono::steady_clock::time_point deadline);

    int _socket = -1;
    ssl_ctx_st* _context = nullptr;
    ssl_st* _connection = nullptr;
    std::string _buffered;
    std::string _body;
};

}  // namespace Tessarune::Host
