#pragma once

#include <openssl/types.h>

#include <map>
#include <mutex>

namespace Tessarune::Host {

/// Knows the sockets of a TLS server, so that stopping need not wait for idle clients to time out. It must outlive
/// every connection of the context that it watches.
class OpenConnections {
public:
    void Watch(SSL_CTX& context);

    /// Also cuts those that are opened later.
    void CutAll();

private:
    static int Slot();
    static void OnProgress(const SSL* connection, int step, int);

    void Add(const SSL* connection);
    void Remove(const void* connection);

    std::mutex _mutex;
    std::map<const void*, int> _sockets;
    bool _isCut = false;
};

}  // namespace Tessarune::Host
