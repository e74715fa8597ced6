#pragma once

#include <chrono>
#include <optional>
#include <string>

struct ssl_st;
struct ssl_ctx_st;

namespace Tessarune::Host {

/// A TLS client that sends exactly the bytes that it is given, as a hostile or broken one would, to a host on
/// loopback. It trusts any certificate: what it tests is the host's HTTP, not its name.
class RawClient {
public:
    /// Throws when it cannot connect or shake hands within the time.
    explicit RawClient(int port, std::chrono::milliseconds patience = std::chrono::seconds(10));
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    /// False once the host has hung up.
    bool Send(std::string_view bytes);

    /// The status of the next reply, with its headers read and its body skipped; nothing when none comes within the
    /// time or the host hangs up first.
    std::optional<int> Reply(std::chrono::milliseconds patience);

    /// True once the host has closed the connection, within the time.
    bool IsClosed(std::chrono::milliseconds patience);

private:
    std::optional<std::string> ReadUntil(std::string_view end, std::chrono::steady_clock::time_point deadline);
    int Read(char* bytes, int size, std::chrono::steady_clock::time_point deadline);

    int _socket = -1;
    ssl_ctx_st* _context = nullptr;
    ssl_st* _connection = nullptr;
    std::string _buffered;
};

}  // namespace Tessarune::Host
