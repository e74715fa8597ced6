#include "remote/CommunityServer.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/Digest.h"
#include "engine/base/Strings.h"
#include "engine/net/Url.h"
#include "engine/storage/Settings.h"
#include "remote/DataHost.h"

namespace Tessarune::Remote::CommunityServer {
namespace {

constexpr std::string_view kHidden = "(hidden)";

std::string ReadKey() {
    return GetSettings().at("readKey");
}

std::string WriteKey() {
    return GetSettings().at("writeKey");
}

}  // namespace

std::string CreateMD5Key(std::string_view key) {
    return Md5Hex(key);
}

std::string UploaderAddress(std::string_view folder) {
    return fmt::format("https://{}/{}/uploader/", DataHost::Current(), folder);
}

std::string LikerAddress(std::string_view folder) {
    return UploaderAddress(folder) + "liker.php";
}

std::string ReadQuery(std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string query = "?";
    for (const auto& [name, value] : values) query += fmt::format("{}={}&", name, Url::PercentEncode(value));
    return query + "secret_key=" + CreateMD5Key(ReadKey());
}

std::vector<FormPart> WriteForm(FormPart file, std::string pictureId) {
    return {std::move(file), {"secret_key", CreateMD5Key(WriteKey())}, {"picture_id", std::move(pictureId)}};
}

std::string WithoutSecrets(std::string_view text) {
    std::string result(text);
    for (const std::string& secret : {CreateMD5Key(ReadKey()), CreateMD5Key(WriteKey()), ReadKey(), WriteKey()}) {
        if (!secret.empty()) result = ReplaceAll(result, secret, kHidden);
    }
    return result;
}

}  // namespace Tessarune::Remote::CommunityServer
