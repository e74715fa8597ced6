/*
 * Opens a TCP connection, completes the TLS handshake on it while the socket still blocks, then
 * makes the socket non-blocking so that later waits go through poll against a deadline. Incoming
 * bytes arrive through Read. ReadUntil and Reply collect them in _buffered and cut off what
 * belongs to the current reply, so bytes of a following reply wait there for the next call.
 * IsClosed reads past that buffer and discards what it gets, so it belongs after the last wanted
 * Reply.
 */
#include "host/RawClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace Tessarune::Host {
namespace {

using Clock = std::chrono::steady_clock;

// Negative, so that a test for count <= 0 covers both a timeout and a hang-up, while IsClosed can
// still tell it from 0.
constexpr int kTimedOut = -1;

// Never negative, because poll takes a negative timeout as a wish to wait forever; a deadline
// already past gives 0, a poll that returns at once.
int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<long>(left, 0));
}

}  // namespace

RawClient::RawClient(const std::string& address, int port, std::optional<Trust> trust,
                     std::chrono::milliseconds patience) {
    // A host that hangs up is what many of these tests are about, and is told by a failed write.
    static const bool isPipeIgnored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)isPipeIgnored;
    addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0 || !found) {
        throw std::runtime_error("Cannot find " + address);
    }
    // Split because tv_usec must stay below a million: 1500 ms become 1 s and 500000 µs. The limit
    // applies to each blocking call, and on Linux the send timeout bounds connect too.
    const timeval limit{.tv_sec = patience.count() / 1000, .tv_usec = (patience.count() % 1000) * 1000};
    // A name such as localhost may stand for an IPv6 address before the IPv4 one that the host listens on.
    for (const addrinfo* candidate = found; candidate && _socket < 0; candidate = candidate->ai_next) {
        _socket = socket(candidate->ai_family, SOCK_STREAM, 0);
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        if (connect(_socket, candidate->ai_addr, candidate->ai_addrlen) != 0) {
            close(_socket);
            // Back to -1, which keeps the loop going to the next candidate; a connected socket
            // ends it.
            _socket = -1;
        }
    }
    freeaddrinfo(found);
    if (_socket < 0) throw std::runtime_error("Cannot connect");
    _context = SSL_CTX_new(TLS_client_method());
    _connection = SSL_new(_context);
    SSL_set_fd(_connection, _socket);
    // Without trust the verify mode stays at OpenSSL's default for clients, which lets the
    // handshake succeed with any certificate.
    if (trust) {
        SSL_CTX_load_verify_locations(_context, trust->authorityFile.c_str(), nullptr);
        SSL_set_verify(_connection, SSL_VERIFY_PEER, nullptr);
        X509_VERIFY_PARAM* check = SSL_get0_param(_connection);
        if (X509_VERIFY_PARAM_set1_ip_asc(check, trust->name.c_str()) != 1) {
            SSL_set_tlsext_host_name(_connection, trust->name.c_str());
            X509_VERIFY_PARAM_set1_host(check, trust->name.c_str(), 0);
        }
    }
    if (SSL_connect(_connection) != 1) {
        // The destructor doesn't run for an object whose constructor throws, so everything is
        // released here by hand.
        SSL_free(_connection);
        SSL_CTX_free(_context);
        close(_socket);
        throw std::runtime_error("Cannot shake hands");
    }
    // Has to follow the handshake: on a non-blocking socket SSL_connect would return before it is
    // done.
    fcntl(_socket, F_SETFL, fcntl(_socket, F_GETFL) | O_NONBLOCK);
}

RawClient::~RawClient() {
    SSL_free(_connection);
    SSL_CTX_free(_context);
    // SSL_set_fd leaves the socket with its owner, so SSL_free doesn't close it.
    close(_socket);
}

// One limit of 30 seconds covers the whole text, and running out of it gives false just as a
// hang-up does.
bool RawClient::Send(std::string_view bytes) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
    while (!bytes.empty()) {
        const int sent =
            SSL_write(_connection, bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), 1 << 16)));
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        const int error = SSL_get_error(_connection, sent);
        if (error != SSL_ERROR_WANT_WRITE && error != SSL_ERROR_WANT_READ) return false;
        // TLS may have to read before it can write, so the wait is for the direction that OpenSSL
        // names.
        pollfd waiting{.fd = _socket, .events = static_cast<short>(error == SSL_ERROR_WANT_WRITE ? POLLOUT : POLLIN)};
        if (poll(&waiting, 1, MillisecondsUntil(deadline)) <= 0) return false;
    }
    return true;
}

std::optional<int> RawClient::Reply(std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    const std::optional<std::string> head = ReadUntil("\r\n\r\n", deadline);
    // The prefix fixes where the status stands: in "HTTP/1.1 200 OK" it is the three characters
    // from index 9.
    if (!head || !head->starts_with("HTTP/1.")) return std::nullopt;
    std::size_t length = 0;
    for (const std::string_view line : Split(*head, '\n')) {
        // The name with its colon is 15 characters long, and its case doesn't matter. Without such
        // a line length stays 0 and the body is empty.
        if (line.size() > 15 && ToLower(line.substr(0, 15)) == "content-length:") {
            length = static_cast<std::size_t>(ParseInt(Trim(line.substr(15))).value_or(0));
        }
    }
    char bytes[4096];
    // Reading the head may have brought in part of the body, or all of it, so the buffer is
    // measured before any read.
    while (_buffered.size() < length) {
        const int count = Read(bytes, sizeof bytes, deadline);
        if (count <= 0) return std::nullopt;
        _buffered.append(bytes, static_cast<std::size_t>(count));
    }
    _body = _buffered.substr(0, length);
    _buffered.erase(0, length);
    return ParseInt(head->substr(9, 3));
}

bool RawClient::IsClosed(std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    char bytes[4096];
    for (;;) {
        const int count = Read(bytes, sizeof bytes, deadline);
        if (count == 0) return true;
        if (count == kTimedOut) return false;
    }
}

std::optional<std::string> RawClient::ReadUntil(std::string_view end, Clock::time_point deadline) {
    char bytes[4096];
    // Searches the whole buffer after each read, so an end that is split between two reads is
    // found. After a failure the bytes read so far stay buffered.
    for (std::size_t found = _buffered.find(end); found == std::string::npos; found = _buffered.find(end)) {
        const int count = Read(bytes, sizeof bytes, deadline);
        if (count <= 0) return std::nullopt;
        _buffered.append(bytes, static_cast<std::size_t>(count));
    }
    const std::size_t size = _buffered.find(end) + end.size();
    std::string head = _buffered.substr(0, size);
    _buffered.erase(0, size);
    return head;
}

/// The count read; 0 when the host has hung up, kTimedOut when nothing came in time.
int RawClient::Read(char* bytes, int size, Clock::time_point deadline) {
    for (;;) {
        // Tried before any poll, since OpenSSL may hold decrypted bytes that the socket no longer
        // shows as readable.
        const int count = SSL_read(_connection, bytes, size);
        if (count > 0) return count;
        const int error = SSL_get_error(_connection, count);
        // Any other error, a reset connection or a broken TLS record included, counts as a
        // hang-up.
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return 0;
        pollfd waiting{.fd = _socket, .events = static_cast<short>(error == SSL_ERROR_WANT_WRITE ? POLLOUT : POLLIN)};
        if (poll(&waiting, 1, MillisecondsUntil(deadline)) <= 0) return kTimedOut;
    }
}

}  // namespace Tessarune::Host
