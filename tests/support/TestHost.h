#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Application.h"
#include "host/Exchange.h"
#include "support/TempFolder.h"

namespace Tessarune {

namespace Host {
class DataHost;
}

/// The real data host, inside the test's process, on a free port and with a fresh state folder. It serves from its
/// creation, and can be stopped, started again and made to misbehave.
class TestHost {
public:
    static constexpr const char* kOwnFolder = "tessarune-drimsel-data";

    explicit TestHost(Path contentFolder = InstallFolder() / "content");
    ~TestHost();

    /// The text of client.json, to merge over the game's settings. It stays true across Stop and Start.
    const std::string& ClientConfig() const { return _clientConfig; }
    Path ClientConfigFile() const { return _state / "client.json"; }
    const Path& stateFolder() const { return _state.path(); }

    /// "127.0.0.1:port".
    const std::string& HostName() const { return _hostName; }
    /// The full address of a path that begins with "/".
    std::string Url(std::string_view path) const;

    /// Connections are cut, and new ones refused.
    void Stop();
    /// On the same port, with what was published before.
    void Start();

    /// Each of these applies to the requests whose path and query contain `piece`, until Heal; an empty piece matches
    /// all. Where several match, the latest wins.
    /// @{
    /// Gives no answer until Heal, and then the true one.
    void Stall(std::string piece);
    void Fail(std::string piece, int status = Host::kServerError);
    /// Announces the whole body and drops the connection half way.
    void CutShort(std::string piece);
    /// Answers 200 with this body; the host never sees the request.
    void Replace(std::string piece, std::string body);
    /// Answers in its own way; `host` gives the true answer.
    using Behaviour = std::function<Host::Reply(const Host::Request&, const Host::Responder& host)>;
    void Misbehave(std::string piece, Behaviour behaviour);
    /// @}
    void Heal();

    /// The requests so far whose path and query contain `piece`, in order of arrival.
    std::vector<Host::Request> Requests(std::string_view piece = "") const;

    /// As another player would, while the host runs. Publish gives the picture's address. Both throw when refused.
    std::string Publish(const std::string& pictureId, const std::string& userId, const std::string& png,
                        const std::string& folder = kOwnFolder);
    void Like(const std::string& pictureId, const std::string& userId, const std::string& folder = kOwnFolder);

private:
    Host::Reply Intercept(const Host::Request& request, const Host::Responder& host);
    std::string Post(const std::string& path, const std::string& pictureId, const std::string& part, Host::Field file);

    Path _contentFolder;
    TempFolder _state;
    int _port = 0;
    std::string _hostName;
    std::string _clientConfig;

    mutable std::mutex _mutex;
    std::condition_variable _stallEnded;
    int _healCount = 0;
    bool _isStopping = false;
    std::vector<std::pair<std::string, Behaviour>> _faults;
    std::vector<Host::Request> _requests;

    std::unique_ptr<Host::DataHost> _host;
};

}  // namespace Tessarune
