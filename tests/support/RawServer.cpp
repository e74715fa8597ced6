/*
 * Runs two small TLS servers for tests, each on a loopback port that the system picks and with a
 * certificate made on the spot, which ClientConfig names for the client. RawServer's one thread
 * reads a request, asks the responder for the bytes, records the request and sends the reply.
 * TricklingServer sends a head and then waits for pulses, each connection working through the
 * shared list at its own pace. Both constructors finish the set-up before starting a thread, and
 * both destructors shut the listener down to wake a blocked accept before joining.
 */
#include "support/RawServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/Owned.h"
#include "engine/base/Strings.h"
#include "engine/storage/FileDescriptor.h"

namespace Tessarune {
namespace {

constexpr long kHour = 3600;

void GiveOwnCertificate(SSL_CTX* tls, const Path& pemFile) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    const Owned<X509, X509_free> owned(X509_new());
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    // The certificate holds from an hour ago to an hour ahead, which bounds how long a server can
    // be used.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kHour);
    const unsigned char name[] = "raw server";
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC, name, -1, -1, 0);
    // Issuer and subject are the same, so the certificate is its own root and a client needs just
    // this one file to verify it.
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    X509_set_pubkey(certificate, key.get());
    // A client that dials a bare IP address matches it against the IP entries of this extension,
    // not against the common name.
    const Owned<X509_EXTENSION, X509_EXTENSION_free> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
    X509_add_ext(certificate, address.get(), -1);
    // The signature covers every field, so it comes after all of them are set. Ed25519 does its
    // own hashing and requires the digest to be null.
    X509_sign(certificate, key.get(), nullptr);

    SSL_CTX_use_certificate(tls, certificate);
    SSL_CTX_use_PrivateKey(tls, key.get());
    // Only the certificate goes to the file; the key stays in memory.
    const Owned<BIO, BIO_free> file(BIO_new_file(pemFile.c_str(), "w"));
    PEM_write_bio_X509(file.get(), certificate);
}

// A request is whole once the head, its blank line and the announced body are there: with headEnd
// at 34 and a length of 3, that takes 34 + 4 + 3 = 41 bytes. A length that is absent or does not
// parse counts as 0.
bool IsWhole(std::string_view request) {
    const std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) return false;
    constexpr std::string_view kLength = "Content-Length:";
    std::size_t bodySize = 0;
    for (const std::string_view line : Split(request.substr(0, headEnd), '\n')) {
        if (line.starts_with(kLength)) bodySize = ParseInt(line.substr(kLength.size())).value_or(0);
    }
    return request.size() >= headEnd + 4 + bodySize;
}

/// Gives the port.
int ListenOnLoopback(int listener) {
    // The port is left at 0, which makes bind choose a free one; getsockname then reads back
    // which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::runtime_error("The test server cannot listen");
    }
    return ntohs(address.sin_port);
}

/// Reads a whole request; empty when the connection ends first.
std::string ReadRequest(SSL* connection) {
    std::string request;
    while (!IsWhole(request)) {
        char buffer[4096];
        const int count = SSL_read(connection, buffer, sizeof buffer);
        // A close, an error and a failed read all end here, and whatever part had arrived is
        // dropped.
        if (count <= 0) return {};
        request.append(buffer, count);
    }
    return request;
}

}  // namespace

// Shared by the owner and the server thread. The mutex guards `requests`; the responder, the
// context and the port are set before the thread starts and are not changed afterwards.
struct RawServer::State {
    Responder responder;
    TempFolder folder;
    Owned<SSL_CTX, SSL_CTX_free> tls{SSL_CTX_new(TLS_server_method())};
    FileDescriptor listener{socket(AF_INET, SOCK_STREAM, 0)};
    int port = 0;
    std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;

    // False ends the server's loop and comes only from a failed accept. A failed handshake or a
    // broken request gives true, so the next client is still served.
    bool ServeOne() {
        const FileDescriptor client(accept(listener.number(), nullptr, nullptr));
        if (!client.IsOpen()) return false;
        // Declared after the descriptor, so it is freed before the descriptor closes.
        const Owned<SSL, SSL_free> connection(SSL_new(tls.get()));
        SSL_set_fd(connection.get(), client.number());
        if (SSL_accept(connection.get()) != 1) return true;

        const std::string request = ReadRequest(connection.get());
        if (request.empty()) return true;
        // Called without the lock, so a responder may itself call TakeRequests; it will not find
        // the current request there yet.
        const std::string reply = responder(request);
        {
            // Recorded before the reply goes out, so a client that has its reply can count on
            // TakeRequests holding the request.
            const std::scoped_lock lock(mutex);
            requests.push_back(request);
        }
        SSL_write(connection.get(), reply.data(), static_cast<int>(reply.size()));
        SSL_shutdown(connection.get());
        return true;
    }
};

RawServer::RawServer(Responder responder) : _state(std::make_unique<State>()) {
    // Writing to a connection that the client has closed would otherwise raise SIGPIPE and end the
    // test process. The setting holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    _state->responder = std::move(responder);
    GiveOwnCertificate(_state->tls.get(), _state->folder / "certificate.pem");

    // Listening starts here rather than on the thread, so the port is known on return and early
    // clients wait in the backlog.
    _state->port = ListenOnLoopback(_state->listener.number());
    _state->thread = std::thread([state = _state.get()] {
        while (state->ServeOne()) {
        }
    });
}

RawServer::~RawServer() {
    // Makes the blocked accept fail, which ends the loop. A request being served is not cut, so
    // the join waits for it.
    shutdown(_state->listener.number(), SHUT_RDWR);
    _state->thread.join();
}

std::string RawServer::Reply(std::string_view body, int status, std::string_view headers) {
    // With no extra headers, the CR LF after them directly follows the length line and forms the
    // blank line that ends the head.
    return fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                       headers, body);
}

std::string RawServer::HostName() const {
    return fmt::format("127.0.0.1:{}", _state->port);
}

std::string RawServer::ClientConfig() const {
    return fmt::format(R"({{"host": "{}", "caFile": "{}"}})", HostName(),
                       (_state->folder / "certificate.pem").string());
}

std::vector<std::string> RawServer::TakeRequests() {
    const std::scoped_lock lock(_state->mutex);
    return std::exchange(_state->requests, {});
}

// The mutex guards the pulses, the stop flag, the request lines and the clients. The head, the
// port and the mode are fixed before the acceptor starts.
struct TricklingServer::State {
    std::string head;
    TempFolder folder;
    Owned<SSL_CTX, SSL_CTX_free> tls{SSL_CTX_new(TLS_server_method())};
    FileDescriptor listener{socket(AF_INET, SOCK_STREAM, 0)};
    int port = 0;

    bool isOneAtATime = false;

    mutable std::mutex mutex;
    std::condition_variable pulsed;
    /// The bytes of each pulse so far.
    std::vector<std::size_t> pulses;
    bool isStopping = false;
    std::vector<std::string> requestLines;
    /// Of the connections still open, so that stopping can cut them.
    std::vector<int> clients;
    std::thread acceptor;
    /// One a connection. Only the acceptor adds to them.
    std::vector<std::thread> threads;

    void Accept() {
        while (true) {
            const int client = accept(listener.number(), nullptr, nullptr);
            if (client < 0) return;
            std::unique_lock lock(mutex);
            // Tested under the same lock that adds the client: either the destructor finds the
            // client in the list and cuts it, or the flag is seen here.
            if (isStopping) {
                close(client);
                return;
            }
            clients.push_back(client);
            if (isOneAtATime) {
                // Serve locks the same mutex, so holding it here would deadlock. Serving on the
                // acceptor's own thread is what keeps the next client waiting.
                lock.unlock();
                Serve(FileDescriptor(client));
            } else {
                threads.emplace_back([this, client] { Serve(FileDescriptor(client)); });
            }
        }
    }

    void Serve(FileDescriptor client) {
        const Owned<SSL, SSL_free> connection(SSL_new(tls.get()));
        SSL_set_fd(connection.get(), client.number());
        const std::string request = SSL_accept(connection.get()) == 1 ? ReadRequest(connection.get()) : "";
        std::unique_lock lock(mutex);
        if (request.empty()) {
            // Erased while the descriptor is still open. Once closed, its number may go to another
            // connection, which the destructor would then cut by mistake.
            std::erase(clients, client.number());
            return;
        }
        requestLines.emplace_back(request.substr(0, request.find("\r\n")));
        // Every pulse after the request line is seen reaches this connection.
        std::size_t sent = pulses.size();
        lock.unlock();

        bool isOpen = SSL_write(connection.get(), head.data(), static_cast<int>(head.size())) > 0;
        lock.lock();
        while (isOpen) {
            // Pulses that arrived while the head or earlier bytes were being written are already
            // in the list, so the condition holds and nothing is missed.
            pulsed.wait(lock, [&] { return isStopping || pulses.size() > sent; });
            if (isStopping) break;
            const std::string bytes(pulses[sent++], 'x');
            // A write can block on a client that does not read. The destructor needs the mutex to
            // cut that connection, so it is not held meanwhile.
            lock.unlock();
            isOpen = SSL_write(connection.get(), bytes.data(), static_cast<int>(bytes.size())) > 0;
            lock.lock();
        }
        std::erase(clients, client.number());
    }
};

TricklingServer::TricklingServer(std::optional<std::size_t> announcedLength, Connections connections)
    : _state(std::make_unique<State>()) {
    std::signal(SIGPIPE, SIG_IGN);
    _state->isOneAtATime = connections == Connections::OneAtATime;
    // The announced length is not enforced: pulses may add up to less or more, and reaching it
    // does not close the connection.
    _state->head = announcedLength ? fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", *announcedLength)
                                   : "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    GiveOwnCertificate(_state->tls.get(), _state->folder / "certificate.pem");
    _state->port = ListenOnLoopback(_state->listener.number());
    _state->acceptor = std::thread([state = _state.get()] { state->Accept(); });
}

TricklingServer::~TricklingServer() {
    {
        const std::scoped_lock lock(_state->mutex);
        _state->isStopping = true;
        // Cutting the clients frees threads blocked in a read or write; the notification below
        // frees those waiting for a pulse.
        for (const int client : _state->clients) shutdown(client, SHUT_RDWR);
    }
    _state->pulsed.notify_all();
    shutdown(_state->listener.number(), SHUT_RDWR);
    // The acceptor goes first, since it may still be adding to `threads`.
    _state->acceptor.join();
    for (std::thread& thread : _state->threads) thread.join();
}

void TricklingServer::Pulse(std::size_t bytes) {
    {
        const std::scoped_lock lock(_state->mutex);
        // Returns without waiting for the bytes to be sent. The sizes are kept, as each connection
        // reads them by its own index.
        _state->pulses.push_back(bytes);
    }
    _state->pulsed.notify_all();
}

std::string TricklingServer::HostName() const {
    return fmt::format("127.0.0.1:{}", _state->port);
}

std::string TricklingServer::ClientConfig() const {
    const std::string root = "https://" + HostName() + "/";
    return fmt::format(
        R"({{"host": "{0}", "fallbackHost": "{0}", "caFile": "{1}", "addresses": {{"tags": "{2}tags.xml",
        "data": "{2}data.xml", "tagsTest": "{2}tags.xml", "dataTest": "{2}data.xml", "assets": "{2}assets/",
        "promoGooglePlay": "{2}promo/googleplay/", "promoAppGallery": "{2}promo/appgallery/"}}}})",
        HostName(), (_state->folder / "certificate.pem").string(), root);
}

std::vector<std::string> TricklingServer::RequestLines() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requestLines;
}

}  // namespace Tessarune
