#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/base/Digest.h"
#include "engine/image/Png.h"
#include "engine/storage/Json.h"

namespace Tessarune::Host {

inline const std::string kUploader = "/tessarune-drimsel-data/uploader/";

inline std::string SmallPng(Color32 color = kWhite) {
    return Png::Encode(Image(4, 4, color));
}

/// A client that knows only what client.json tells it, and verifies the host's certificate.
class Visitor {
public:
    /// Status 0 stands for no whole reply.
    struct Answer {
        int status = 0;
        std::string body;
    };

    explicit Visitor(const std::string& clientConfig, const char* hostSetting = "host")
        : config(Json::parse(clientConfig)),
          readDigest(Md5Hex(config.at("readKey").get<std::string>())),
          writeDigest(Md5Hex(config.at("writeKey").get<std::string>())),
          _client("https://" + config.at(hostSetting).get<std::string>()) {
        _client.set_ca_cert_path(config.at("caFile").get<std::string>());
        _client.set_url_encode(false);
        _client.set_keep_alive(true);
        _client.set_tcp_nodelay(true);
        _client.set_read_timeout(std::chrono::minutes(1));
    }

    /// Sent with every request, in place of those of the same name that the client would send.
    void SetHeaders(httplib::Headers headers) { _client.set_default_headers(std::move(headers)); }

    Answer Get(const std::string& path) { return AnswerOf(_client.Get(path)); }

    Answer Ask(const std::string& pathAndQuery) { return Get(pathAndQuery + "&secret_key=" + readDigest); }

    Json List(const std::string& query, const std::string& uploader = kUploader) {
        return Json::parse(Ask(uploader + "?get_by=" + query).body).at("files");
    }

    Answer Counts(const std::string& picture, const std::string& user) {
        return Ask(kUploader + "liker.php?pic_id=" + picture + "&file_name=" + user);
    }

    Answer Publish(const std::string& picture, const std::string& fileName, const std::string& png = SmallPng()) {
        return Send(kUploader, {"myimage", png, fileName, "image/png"}, picture);
    }

    Answer Vote(const std::string& picture, const std::string& user, const char* part = "likeimage",
                const std::string& uploader = kUploader) {
        return Send(uploader + "liker.php", {part, "", user, "text/txt"}, picture);
    }

    Json config;
    std::string readDigest;
    std::string writeDigest;

private:
    static Answer AnswerOf(const httplib::Result& result) {
        return result ? Answer{result->status, result->body} : Answer{};
    }

    Answer Send(const std::string& path, const httplib::MultipartFormData& file, const std::string& picture) {
        return AnswerOf(_client.Post(
            path, httplib::MultipartFormDataItems{file, {"secret_key", writeDigest}, {"picture_id", picture}}));
    }

    httplib::Client _client;
};

}  // namespace Tessarune::Host
