#include "host/Community.h"

#include <fmt/core.h>
#include <openssl/crypto.h>

#include <nlohmann/json.hpp>

#include "engine/base/Digest.h"
#include "engine/base/Strings.h"
#include "engine/image/Png.h"
#include "engine/storage/Json.h"

namespace Tessarune::Host {
namespace {

constexpr int kPostsInAList = 60;
constexpr int kPostsForASibling = 20;
constexpr int kVersionsOfAPicture = 10;
constexpr std::size_t kLongestName = 128;

constexpr std::string_view kLiker = "liker.php";
constexpr std::string_view kImageEnding = ".png";
// Clients find the picture id in an address by this mark, so the user id after it must not have it too.
constexpr std::string_view kPictureMark = "_color";

/// Ends a request with a 4xx.
struct Refusal {
    Status status;
    const char* reason;
};

constexpr Refusal kNoSuchPost{kNotFound, "No such published picture"};

void Require(bool condition, Refusal refusal) {
    if (!condition) throw refusal;
}

/// Such a name can stand in an address or a path as it is.
bool IsPlain(std::string_view name, std::string_view punctuation = "_-") {
    const auto isAllowed = [&](unsigned char letter) {
        return std::isalnum(letter) || punctuation.find(static_cast<char>(letter)) != std::string_view::npos;
    };
    return !name.empty() && name.size() <= kLongestName && std::all_of(name.begin(), name.end(), isAllowed);
}

std::string PictureId(std::string_view text) {
    const bool startsWithCategory = ParseInt(text.substr(0, text.find('_'))).has_value();
    Require(IsPlain(text) && startsWithCategory && Contains(text, kPictureMark), {kBadRequest, "Malformed picture id"});
    return std::string(text);
}

std::string UserId(std::string_view text) {
    Require(IsPlain(text) && !Contains(text, kPictureMark), {kBadRequest, "Malformed user id"});
    return std::string(text);
}

std::string UserIdOfImage(std::string_view fileName) {
    Require(fileName.ends_with(kImageEnding), {kBadRequest, "Expected the file name USER.png"});
    return UserId(fileName.substr(0, fileName.size() - kImageEnding.size()));
}

PostId QueriedPost(const std::string& folder, const Request& request) {
    return {folder, PictureId(request.Value("pic_id")), UserId(request.Value("file_name"))};
}

/// Takes the same time however much of the digest is right.
bool IsDigest(std::string_view shown, std::string_view digest) {
    return shown.size() == digest.size() && CRYPTO_memcmp(shown.data(), digest.data(), digest.size()) == 0;
}

std::string PublicHost(std::string name) {
    if (!IsPlain(name, "_-.:[]")) {
        throw std::invalid_argument(fmt::format("Cannot name the host \"{}\" in an address", name));
    }
    return name;
}

}  // namespace

Community::Community(const Path& databaseFile, const AccessKeys& keys, std::string publicHost)
    : _publicHost(PublicHost(std::move(publicHost))),
      _store(databaseFile),
      _readDigest(Md5Hex(keys.read)),
      _writeDigest(Md5Hex(keys.write)) {}

std::optional<Reply> Community::Answer(const Request& request) {
    for (const std::string_view folder : kDataFolders) {
        const std::string start = fmt::format("/{}/uploader/", folder);
        if (!request.path.starts_with(start)) continue;
        try {
            return Route(std::string(folder), std::string_view(request.path).substr(start.size()), request);
        } catch (const Refusal& refusal) {
            return Reply{refusal.status, refusal.reason};
        }
    }
    return std::nullopt;
}

Reply Community::Route(const std::string& folder, std::string_view endpoint, const Request& request) {
    if (!endpoint.empty() && endpoint != kLiker) {
        Require(!request.isPost, {kMethodNotAllowed, "Nothing can be sent here"});
        return PublishedImage(folder, endpoint);
    }
    Require(IsDigest(request.Value("secret_key"), request.isPost ? _writeDigest : _readDigest),
            {kForbidden, "Wrong or missing secret_key"});
    if (endpoint == kLiker) return request.isPost ? Vote(folder, request) : Counts(folder, request);
    return request.isPost ? Publish(folder, request) : List(folder, request);
}

Reply Community::List(const std::string& folder, const Request& request) {
    const std::string kind = request.Value("get_by");
    std::vector<Post> posts;
    if (kind == "random") {
        posts = _store.Random(folder, kPostsInAList);
    } else if (kind == "cross_community") {
        posts = _store.Random(folder, kPostsForASibling);
    } else if (kind == "picture_id") {
        posts = _store.RandomVersions(folder, PictureId(request.Value("pic_id")), kVersionsOfAPicture);
    } else if (kind == "top_list") {
        posts = _store.MostLiked(folder, kPostsInAList);
    } else {
        Require(kind == "single", {kBadRequest, "Unknown get_by"});
        if (const auto post = _store.Find(QueriedPost(folder, request))) posts.push_back(*post);
    }

    Json files = Json::array();
    for (const Post& post : posts) {
        files.push_back({{"url", AddressOf(post.id)}, {"likes", post.likes}, {"dislikes", post.dislikes}});
    }
    return {kOk, Json{{"files", files}}.dump(), "application/json"};
}

Reply Community::Publish(const std::string& folder, const Request& request) {
    Require(request.fields.contains("myimage"), {kBadRequest, "Expected the file part myimage"});
    const Field& image = request.fields.at("myimage");
    const PostId id{folder, PictureId(request.Value("picture_id")), UserIdOfImage(image.fileName)};
    Require(image.value.size() <= kLargestUpload, {kTooLarge, "The image is over 5 MB"});
    // From the header alone, since decoding is what a small file can make expensive.
    const std::optional<Png::Size> size = Png::ReadSize(image.value);
    Require(size.has_value(), {kBadRequest, "The image is no PNG"});
    Require(size->width <= kLargestSide && size->height <= kLargestSide,
            {kTooLarge, "The image is larger than the game would send"});
    Require(Png::IsWhole(image.value, kLargestSide), {kBadRequest, "The image is no PNG that players could load"});

    const std::string address = AddressOf(id);
    _store.Publish(id, image.value);
    return {kOk, address};
}

Reply Community::Counts(const std::string& folder, const Request& request) {
    const std::optional<Post> post = _store.Find(QueriedPost(folder, request));
    if (!post) throw kNoSuchPost;
    return {kOk, fmt::format("{}|{}", post->likes, post->dislikes)};
}

Reply Community::Vote(const std::string& folder, const Request& request) {
    const bool isLike = request.fields.contains("likeimage");
    Require(isLike != request.fields.contains("dislikeimage"), {kBadRequest, "Expected likeimage or dislikeimage"});
    const Field& vote = request.fields.at(isLike ? "likeimage" : "dislikeimage");
    Require(_store.Vote({folder, PictureId(request.Value("picture_id")), UserId(vote.fileName)}, isLike), kNoSuchPost);
    return {kOk, isLike ? "Liked" : "Disliked"};
}

/// Under the host's own name: a name taken from the request would reach everyone whom a cache or a proxy hands the
/// reply on to.
std::string Community::AddressOf(const PostId& id) const {
    return fmt::format("https://{}/{}/uploader/{}/{}{}", _publicHost, id.folder, id.picture, id.user, kImageEnding);
}

Reply Community::PublishedImage(const std::string& folder, std::string_view endpoint) {
    const std::vector<std::string_view> pieces = Split(endpoint, '/');
    Require(pieces.size() == 2, kNoSuchPost);
    std::optional<std::string> png = _store.Image({folder, PictureId(pieces[0]), UserIdOfImage(pieces[1])});
    if (!png) throw kNoSuchPost;
    return {kOk, std::move(*png), "image/png"};
}

}  // namespace Tessarune::Host
