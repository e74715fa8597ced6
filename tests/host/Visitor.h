/*
 * Builds HTTP/1.1 requests as text and passes them through Exchange, which holds one RawClient
 * open between calls. The address, the keys and the authority file come from the JSON given to the
 * constructor. Queries made with Ask carry the digest of the read key, and the multipart posts
 * behind Publish and Vote carry that of the write key. Failures to connect or to get a whole reply
 * come back as an Answer of status 0 rather than as an exception.
 */
#pragma once

#include <fmt/core.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/base/Digest.h"
#include "engine/image/Png.h"
#include "engine/storage/Json.h"
#include "host/RawClient.h"

namespace Tessarune::Host {

inline const std::string kUploader = "/tessarune-drimsel-data/uploader/";

inline std::string SmallPng(Color32 color = kWhite) {
    return Png::Encode(Image(4, 4, color));
}

/// A client that knows only what client.json tells it, and verifies the host's certificate. It keeps its connection
/// for the next request, as the game's does.
class Visitor {
public:
    /// Status 0 stands for no whole reply.
    struct Answer {
        int status = 0;
        std::string body;
    };

    // hostSetting picks the setting that holds the host, which must have the form name:port. A
    // missing key throws.
    explicit Visitor(const std::string& clientConfig, const char* hostSetting = "host")
        : config(Json::parse(clientConfig)),
          readDigest(Md5Hex(config.at("readKey").get<std::string>())),
          writeDigest(Md5Hex(config.at("writeKey").get<std::string>())) {
        const std::string host = config.at(hostSetting);
        _headers["Host"] = host;
        // Cut at the last colon: "localhost:8443" gives the name "localhost" and the port 8443,
        // while the Host header keeps both.
        _name = host.substr(0, host.rfind(':'));
        _port = std::stoi(host.substr(host.rfind(':') + 1));
    }

    /// Sent with every request, in place of those of the same name that the client would send.
    void SetHeaders(const std::map<std::string, std::string>& headers) {
        // The map compares names by case, so "Host" replaces the header set by the constructor,
        // whereas "host" would go out beside it.
        for (const auto& [name, value] : headers) _headers[name] = value;
    }

    // Headers() ends each of its lines itself, so the last "\r\n" makes the empty line that closes
    // the head.
    Answer Get(const std::string& path) { return Exchange("GET " + path + " HTTP/1.1\r\n" + Headers() + "\r\n"); }

    // The key is joined with '&', so the argument must already have its '?' and a first parameter.
    Answer Ask(const std::string& pathAndQuery) { return Get(pathAndQuery + "&secret_key=" + readDigest); }

    // Throws unless the reply is JSON with "files" in it; an Answer of status 0 has an empty body,
    // which doesn't parse.
    Json List(const std::string& query, const std::string& uploader = kUploader) {
        return Json::parse(Ask(uploader + "?get_by=" + query).body).at("files");
    }

    Answer Counts(const std::string& picture, const std::string& user) {
        return Ask(kUploader + "liker.php?pic_id=" + picture + "&file_name=" + user);
    }

    Answer Publish(const std::string& picture, const std::string& fileName, const std::string& png = SmallPng()) {
        return Send(kUploader, "myimage", png, fileName, "image/png", picture);
    }

    // The vote lies in the name of the part, whose content is empty; the user travels as its file
    // name.
    Answer Vote(const std::string& picture, const std::string& user, const char* part = "likeimage",
                const std::string& uploader = kUploader) {
        return Send(uploader + "liker.php", part, "", user, "text/txt", picture);
    }

    // Must stay declared above the digests: members are initialised in order of declaration, and
    // both digests are computed from it.
    Json config;
    std::string readDigest;
    std::string writeDigest;

private:
    // Must not occur in the bytes sent, or the host would see a part end there.
    static constexpr const char* kBoundary = "visitor-boundary-5e1f";

    std::string Headers() const {
        std::string text;
        for (const auto& [name, value] : _headers) text += name + ": " + value + "\r\n";
        return text;
    }

    Answer Send(const std::string& path, const std::string& part, const std::string& bytes, const std::string& fileName,
                const std::string& type, const std::string& picture) {
        const auto field = [](const std::string& name, const std::string& value) {
            return fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", kBoundary, name,
                               value);
        };
        const std::string body =
            fmt::format(
                "--{}\r\nContent-Disposition: form-data; name=\"{}\"; filename=\"{}\"\r\nContent-Type: "
                "{}\r\n\r\n",
                kBoundary, part, fileName, type) +
            bytes + "\r\n" + field("secret_key", writeDigest) + field("picture_id", picture) + "--" + kBoundary +
            "--\r\n";
        // The length counts the body alone. It has to be exact, because the connection stays open
        // and its end can't mark the end of the request.
        return Exchange(fmt::format("POST {} HTTP/1.1\r\n{}Content-Type: multipart/form-data; boundary={}\r\n"
                                    "Content-Length: {}\r\n\r\n",
                                    path, Headers(), kBoundary, body.size()) +
                        body);
    }

    /// A kept connection that the host has closed meanwhile is opened again, once.
    Answer Exchange(const std::string& request) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Tells a stale connection from a host that fails. If a kept one breaks, the second
            // attempt opens a new one; if a new one breaks, the loop ends at once. A kept
            // connection that fails after the request was sent also leads to a repeat, so the host
            // may see that request twice.
            const bool isFresh = !_client;
            try {
                if (!_client) {
                    _client = std::make_unique<RawClient>(
                        _name, _port, RawClient::Trust{_name, config.at("caFile").get<std::string>()});
                }
            } catch (const std::runtime_error&) {
                return {};
            }
            const bool isSent = _client->Send(request);
            const std::optional<int> status = isSent ? _client->Reply(std::chrono::minutes(1)) : std::nullopt;
            if (status) return {*status, _client->body()};
            // Dropped after any failure, since the rest of a late reply could otherwise be taken
            // for the answer to the next request.
            _client.reset();
            if (isFresh) break;
        }
        return {};
    }

    std::map<std::string, std::string> _headers;
    std::string _name;
    int _port = 0;
    std::unique_ptr<RawClient> _client;
};

}  // namespace Tessarune::Host
