/*
 * Records the socket of each connection of a TLS context through OpenSSL's callbacks: the start of
 * a handshake adds it, and the freeing of the SSL object removes it. One mutex guards the map and
 * the cut flag, so a cut and a new connection cannot miss each other.
 */
#include "host/OpenConnections.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

namespace Tessarune::Host {

void OpenConnections::Watch(SSL_CTX& context) {
    SSL_CTX_set_app_data(&context, this);
    SSL_CTX_set_info_callback(&context, OnProgress);
}

void OpenConnections::CutAll() {
    const std::scoped_lock lock(_mutex);
    _isCut = true;
    for (const auto& [connection, socket] : _sockets) shutdown(socket, SHUT_RDWR);
}

int OpenConnections::Slot() {
    // A connection is freed before its socket is closed, so we never hold a number that was given to another file.
    const auto onFree = [](void* connection, void* watcher, CRYPTO_EX_DATA*, int, long, void*) {
        // The slot is null for a connection that never began a handshake.
        if (watcher) static_cast<OpenConnections*>(watcher)->Remove(connection);
    };
    static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, onFree);
    return slot;
}

void OpenConnections::OnProgress(const SSL* connection, int step, int) {
    if (step != SSL_CB_HANDSHAKE_START) return;
    static_cast<OpenConnections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)))->Add(connection);
}

void OpenConnections::Add(const SSL* connection) {
    SSL_set_ex_data(const_cast<SSL*>(connection), Slot(), this);
    const std::scoped_lock lock(_mutex);
    _sockets[connection] = SSL_get_fd(connection);
    // CutAll has already walked the map by then, so a latecomer has to be cut here.
    if (_isCut) shutdown(SSL_get_fd(connection), SHUT_RDWR);
}

void OpenConnections::Remove(const void* connection) {
    const std::scoped_lock lock(_mutex);
    _sockets.erase(connection);
}

}  // namespace Tessarune::Host
