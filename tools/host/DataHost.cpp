/*
 * Puts the host together from its options: keys, certificate, community and HTTPS server, and
 * writes the client.json that points a client at them. The server calls Answer, directly or
 * through the interceptor, and Answer tries the community first and the packed content last. The
 * constructor's order matters: making the server settles the port that HostName needs, then the
 * community is made, and only then are requests served.
 */
#include "host/DataHost.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/storage/Json.h"
#include "host/StaticFiles.h"

namespace Tessarune::Host {
namespace {

/// An address that stands for all of the machine's is none to connect to.
std::string Reachable(const std::string& address) {
    if (address == "0.0.0.0") return kLoopback;
    return address == "::" ? "::1" : address;
}

bool IsLoopback(const std::string& address) {
    return address.starts_with("127.") || address == "::1" || address == "localhost";
}

// Runs while _options is initialised, ahead of the lock and the keys, so a refused option leaves
// the state folder as it was.
HostOptions Checked(HostOptions options) {
    if (!std::filesystem::is_directory(options.contentFolder)) {
        throw FileError(fmt::format("Cannot serve {}: it is no folder", options.contentFolder.string()));
    }
    // Clients are given paths that hold in any working directory.
    options.stateFolder = std::filesystem::absolute(options.stateFolder).lexically_normal();
    if (!options.publicHost.empty()) {
        CheckedPublicHost(options.publicHost);
    } else if (!IsLoopback(options.address)) {
        throw std::invalid_argument(fmt::format(
            "Listening on {} needs --public-host NAME[:PORT], the name under which players reach the host: without "
            "it the addresses of published pictures would name {}, which only this machine can reach",
            options.address, Reachable(options.address)));
    }
    return options;
}

}  // namespace

DataHost::DataHost(HostOptions options)
    : _options(Checked(std::move(options))),
      _lock(_options.stateFolder),
      _keys(EnsureAccessKeys(_options.stateFolder)) {
    // Scripts take this file for the sign that we listen.
    std::filesystem::remove(ClientConfigFile());

    const Certificate certificate = EnsureCertificate(_options.stateFolder, Reachable(_options.address));
    // The callbacks hold `this`, so the host must stay where it was built for as long as the
    // server runs.
    Responder responder = std::bind_front(&DataHost::Answer, this);
    if (_options.interceptor) {
        responder = [this, host = responder](const Request& request) { return _options.interceptor(request, host); };
    }
    // Looks _community up at the time of the call: it is still empty here, but is filled before
    // Serve lets the first request in.
    const FieldJudge judge = [this](const Request& head, const std::string& name, const Field& sofar) {
        return _community->Judge(head, name, sofar);
    };
    _server.emplace(_options.address, _options.port, certificate, _options.limits, responder, judge);
    _community.emplace(_options.stateFolder / "community.sqlite", _keys,
                       _options.publicHost.empty() ? HostName() : _options.publicHost);
    _server->Serve();
    Files::Write(ClientConfigFile(), ClientConfig(certificate), Files::Access::OwnerOnly);
}

std::string DataHost::HostName() const {
    const std::string address = Reachable(_options.address);
    return Contains(address, ":") ? fmt::format("[{}]:{}", address, port()) : fmt::format("{}:{}", address, port());
}

Reply DataHost::Answer(const Request& request) {
    // An empty result leaves the request to the checks below, so the community's paths win over
    // content of the same name.
    if (std::optional<Reply> reply = _community->Answer(request)) return std::move(*reply);
    if (request.isPost) return {kNotFound, "Nothing can be sent here"};
    if (request.path == "/") return {kOk, "Tessarune data host\n"};
    return ServeFile(_options.contentFolder, request.path);
}

std::string DataHost::ClientConfig(const Certificate& certificate) const {
    const std::string root = fmt::format("https://{}/", HostName());
    const bool isOnLoopback = Reachable(_options.address) == kLoopback;
    // Holds both keys in plain text, so the file must be written for its owner only, as the
    // constructor does.
    const Json config{{"host", HostName()},
                      {"fallbackHost", isOnLoopback ? fmt::format("localhost:{}", port()) : HostName()},
                      {"caFile", certificate.file.string()},
                      {"readKey", _keys.read},
                      {"writeKey", _keys.write},
                      {"addresses",
                       {{"tags", root + "tags.xml"},
                        {"data", root + "data.xml"},
                        {"tagsTest", root + "tags.xml"},
                        {"dataTest", root + "data.xml"},
                        {"assets", root + "assets/"},
                        {"promoGooglePlay", root + "promo/googleplay/"},
                        {"promoAppGallery", root + "promo/appgallery/"}}}};
    return config.dump(2) + "\n";
}

}  // namespace Tessarune::Host
