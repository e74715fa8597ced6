/*
 * Counts the open connections of each remote address and cuts those that take too long over a
 * request. The server asks Admits, registers the connection with Opened, reports its progress
 * through Reached and Answered, and ends with Closed, after which the pointer is no longer valid.
 * A thread of its own looks through the connections at intervals, and _mutex guards the counts,
 * phases and start times that both sides use.
 */
#include "host/ConnectionWatch.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <unistd.h>

#include <array>

namespace Tessarune::Host {
namespace {

using Clock = std::chrono::steady_clock;

// A connection can outlast its limit by about this long, if the limit passes just after a look.
constexpr std::chrono::milliseconds kLookEvery(250);

std::string AddressText(const sockaddr* address) {
    // Zeroed, so that an address of another family gives an empty text.
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text.data(), text.size());
    } else if (address->sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text.data(), text.size());
    }
    return text.data();
}

}  // namespace

bool IsLoopback(const std::string& address) {
    // The last form is an IPv4 loopback address as an IPv6 socket shows it.
    return address.starts_with("127.") || address == "::1" || address.starts_with("::ffff:127.");
}

ConnectionWatch::ConnectionWatch(ConnectionLimits limits)
    : _limits(limits), _watcher([this](std::stop_token stop) { Watch(stop); }) {}

ConnectionWatch::~ConnectionWatch() {
    // Ends the wait in Watch at once, since that wait takes the same stop token.
    _watcher.request_stop();
    _wake.notify_all();
}

bool ConnectionWatch::Admits(const sockaddr* address) const {
    const std::string text = AddressText(address);
    // Loopback has no limit: behind a proxy on this machine, all players would share that one
    // address.
    if (IsLoopback(text)) return true;
    const std::scoped_lock lock(_mutex);
    const auto found = _perAddress.find(text);
    // With a limit of 8, an address with 7 open connections gets one more, and with 8 it gets
    // none.
    return found == _perAddress.end() || found->second < _limits.perAddress;
}

ConnectionWatch::Connection* ConnectionWatch::Opened(int socket, const sockaddr* address) {
    // A copy of our own: its number cannot go to another file while we might cut it, whenever the server closes its
    // own. Without one, the connection is left to the server's own time-out.
    const int watched = socket < 0 ? -1 : fcntl(socket, F_DUPFD_CLOEXEC, 0);
    auto connection = std::make_unique<Connection>(
        Connection{.socket = watched, .address = AddressText(address), .start = Clock::now()});
    Connection* const raw = connection.get();
    const std::scoped_lock lock(_mutex);
    ++_perAddress[raw->address];
    _connections.emplace(raw, std::move(connection));
    return raw;
}

void ConnectionWatch::Closed(Connection* connection) {
    const std::scoped_lock lock(_mutex);
    // Closed under the lock, so that Watch cannot shut down a number that has since gone to
    // another file.
    if (connection->socket >= 0) close(connection->socket);
    // Entries at zero are removed, or the map would grow with every address ever seen. The
    // connection is erased last, because its address is still read here.
    if (--_perAddress[connection->address] <= 0) _perAddress.erase(connection->address);
    _connections.erase(connection);
}

void ConnectionWatch::Reached(Connection& connection, Phase phase) {
    const std::scoped_lock lock(_mutex);
    // The clock is not restarted, so the limit for the request includes the time that its head
    // took.
    connection.phase = phase;
}

void ConnectionWatch::Answered(Connection& connection) {
    const std::scoped_lock lock(_mutex);
    connection.phase = Phase::Head;
    // The next request on the same connection gets a fresh clock, and idle time before it counts
    // towards the limit for its head.
    connection.start = Clock::now();
}

void ConnectionWatch::Watch(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        // The condition is always false, so only the time or a stop ends the wait. The lock is
        // released meanwhile, which lets connections open and close.
        _wake.wait_for(lock, stop, kLookEvery, [] { return false; });
        const Clock::time_point now = Clock::now();
        for (auto& [key, connection] : _connections) {
            const auto limit = connection->phase == Phase::Head ? _limits.head : _limits.request;
            // The server sees the end of the stream, and closes the connection in its own time.
            if (connection->socket >= 0 && connection->phase != Phase::Answer && now - connection->start > limit) {
                // Acts on the socket itself, which our copy shares with the server's descriptor;
                // closing the copy would not end the connection. It may be repeated at each look
                // until Closed is called.
                shutdown(connection->socket, SHUT_RDWR);
            }
        }
    }
}

}  // namespace Tessarune::Host
