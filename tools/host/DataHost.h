#pragma once

#include "engine/storage/FolderLock.h"
#include "host/Community.h"
#include "host/HttpsServer.h"

namespace Tessarune::Host {

/// Where the game looks for its host unless it is told otherwise.
inline constexpr int kDefaultPort = 47615;
inline constexpr const char* kLoopback = "127.0.0.1";

struct HostOptions {
    /// The packed content.
    Path contentFolder;
    /// Holds the certificate, the keys, the community's database and client.json. Made if it is missing.
    Path stateFolder;
    std::string address = kLoopback;
    /// 0 takes a free one.
    int port = kDefaultPort;
    /// "name" or "name:port": where players reach the host, which the addresses of published pictures name. Behind a
    /// proxy it is the proxy's. Empty stands for HostName(), and is refused unless the address is a loopback one.
    std::string publicHost;
    ConnectionLimits limits;
    /// If set, it gets every request in place of the host, and may pass it on.
    std::function<Reply(const Request&, const Responder& host)> interceptor;
};

/// The data host: the packed content and the community, over HTTPS. It serves from its creation until it goes.
class DataHost {
public:
    /// Writes client.json once it listens. Throws an error that says what stands in the way; what is wrong with the
    /// options is told before anything is done.
    explicit DataHost(HostOptions options);

    int port() const { return _server->port(); }

    /// "name:port", as a client on this machine reaches it.
    std::string HostName() const;

    /// The settings that point the game at this host.
    Path ClientConfigFile() const { return _options.stateFolder / "client.json"; }

    const AccessKeys& keys() const { return _keys; }

    Reply Answer(const Request& request);

private:
    std::string ClientConfig(const Certificate& certificate) const;

    HostOptions _options;
    FolderLock _lock;
    AccessKeys _keys;
    /// Made once the server has its port, which the addresses that it gives may name.
    std::optional<Community> _community;
    /// Last, so that it stops before what it calls goes.
    std::optional<HttpsServer> _server;
};

}  // namespace Tessarune::Host
