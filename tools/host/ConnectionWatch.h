#pragma once

#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace Tessarune::Host {

/// How long a client may take, and how much of the host it may hold.
struct ConnectionLimits {
    /// From the connection's start, or the end of its last reply, until its next request's head is whole.
    std::chrono::milliseconds head = std::chrono::seconds(10);
    /// The same, until its body is whole: room for 5 MB at 43 KB/s.
    std::chrono::milliseconds request = std::chrono::seconds(120);
    /// With no byte either way; also how long an unused connection stays open.
    std::chrono::seconds idle = std::chrono::seconds(10);
    /// Open at once from one address other than loopback, where a proxy before the host would stand.
    int perAddress = 64;
};

/// Whether the address, as a connection's `address` spells it, is this machine's own.
bool IsLoopback(const std::string& address);

/// Knows every open connection of a server, how far its current request has come and from where it came, and cuts
/// those that take longer than the limits allow. Its thread wakes a few times a second and does nothing else.
/// Safe to call from any thread.
class ConnectionWatch {
public:
    enum class Phase { Head, Body, Answer };

    /// One per connection, from its start to its close.
    struct Connection {
        /// Our own copy of the server's, or -1.
        int socket = -1;
        std::string address;
        /// Where the current request stands, and since when its clock runs.
        Phase phase = Phase::Head;
        std::chrono::steady_clock::time_point start;
        /// The request's path and query as they were sent, kept until the request is taken up.
        std::string target;
    };

    explicit ConnectionWatch(ConnectionLimits limits);
    ~ConnectionWatch();

    /// Whether a new connection from this address is welcome.
    bool Admits(const sockaddr* address) const;

    Connection* Opened(int socket, const sockaddr* address);
    void Closed(Connection* connection);
    void Reached(Connection& connection, Phase phase);
    /// The next request's clock starts.
    void Answered(Connection& connection);

private:
    void Watch(std::stop_token stop);

    ConnectionLimits _limits;
    mutable std::mutex _mutex;
    std::map<Connection*, std::unique_ptr<Connection>> _connections;
    std::map<std::string, int> _perAddress;
    std::condition_variable_any _wake;
    std::jthread _watcher;
};

}  // namespace Tessarune::Host
