/*
 * Turns requests below a data folder's uploader path into calls on the store, and the results into
 * replies. Answer finds the folder, Route checks the key and picks a handler, and the handler
 * checks every id before it reaches the store or an address. A failed check throws a Refusal,
 * which Answer and Judge catch and turn into the reply. Judge applies to a partly received image
 * the same check that Publish later applies to the whole. No lock is taken here: the host name and
 * digests stay as constructed, and the store does its own locking.
 */
#include "host/Community.h"

#include <arpa/inet.h>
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
// For a picture id and a user id each, not for the two together.
constexpr std::size_t kLongestName = 128;

constexpr std::string_view kLiker = "liker.php";
constexpr const char* kImagePart = "myimage";
// Eight bytes with no zero among them, so the view made from the literal spans them all.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// The signature and the header chunk, which gives the size.
constexpr std::size_t kPngHeadSize = 33;
constexpr int kHighestPort = 65535;
constexpr std::string_view kImageEnding = ".png";
// Clients find the picture id in an address by this mark, so the user id after it must not have it too.
constexpr std::string_view kPictureMark = "_color";

/// Ends a request with a 4xx.
struct Refusal {
    Status status;
    // Sent as the body of the reply.
    const char* reason;
};

constexpr Refusal kNoSuchPost{kNotFound, "No such published picture"};

void Require(bool condition, Refusal refusal) {
    if (!condition) throw refusal;
}

/// Such a name can stand in an address or a path as it is.
bool IsPlain(std::string_view name, std::string_view punctuation = "_-") {
    // Unsigned, because std::isalnum is undefined for negative values, which a plain char can
    // hold.
    const auto isAllowed = [&](unsigned char letter) {
        return std::isalnum(letter) || punctuation.find(static_cast<char>(letter)) != std::string_view::npos;
    };
    // Slashes, dots, percent signs and spaces all fail here, so an id cannot add a path segment or
    // need escaping.
    return !name.empty() && name.size() <= kLongestName && std::all_of(name.begin(), name.end(), isAllowed);
}

// The text before the first underscore must be a number: "12_cat_color" passes, while
// "cat_12_color" is refused because "cat" is none.
std::string PictureId(std::string_view text) {
    const bool startsWithCategory = ParseInt(text.substr(0, text.find('_'))).has_value();
    Require(IsPlain(text) && startsWithCategory && Contains(text, kPictureMark), {kBadRequest, "Malformed picture id"});
    return std::string(text);
}

std::string UserId(std::string_view text) {
    Require(IsPlain(text) && !Contains(text, kPictureMark), {kBadRequest, "Malformed user id"});
    return std::string(text);
}

// "ann.png" gives "ann". A bare ".png" leaves an empty id, which UserId refuses.
std::string UserIdOfImage(std::string_view fileName) {
    Require(fileName.ends_with(kImageEnding), {kBadRequest, "Expected the file name USER.png"});
    return UserId(fileName.substr(0, fileName.size() - kImageEnding.size()));
}

// In a query, file_name holds the bare user id: "ann.png" would be refused for its dot.
PostId QueriedPost(const std::string& folder, const Request& request) {
    return {folder, PictureId(request.Value("pic_id")), UserId(request.Value("file_name"))};
}

/// Takes the same time however much of the digest is right.
bool IsDigest(std::string_view shown, std::string_view digest) {
    // The sizes are compared first, since CRYPTO_memcmp would otherwise read past the end of the
    // shorter text.
    return shown.size() == digest.size() && CRYPTO_memcmp(shown.data(), digest.data(), digest.size()) == 0;
}

/// What can be told of an image from what has come of it so far.
void RequireImageStart(std::string_view bytes) {
    // The limit is 5 << 20, or 5,242,880 bytes, and an image of exactly that size still passes.
    Require(bytes.size() <= Community::kLargestUpload, {kTooLarge, "The image is over 5 MB"});
    // Too short for the header, so only the signature can be checked, as far as it has come: three
    // right bytes pass, and so do none. A pass here therefore does not mean that the image is
    // complete; Publish leaves that to Png::IsWhole.
    if (bytes.size() < kPngHeadSize) {
        Require(kPngSignature.starts_with(bytes.substr(0, kPngSignature.size())), {kBadRequest, "The image is no PNG"});
        return;
    }
    // From the header alone, since decoding is what a small file can make expensive.
    const std::optional<Png::Size> size = Png::ReadSize(bytes);
    Require(size.has_value(), {kBadRequest, "The image is no PNG"});
    Require(size->width <= Community::kLargestSide && size->height <= Community::kLargestSide,
            {kTooLarge, "The image is larger than the game would send"});
}

bool IsHostName(std::string_view name) {
    const auto isLabel = [](std::string_view label) {
        const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '-'; };
        // The limits of DNS: 63 characters for a label and, below, 253 for the name. The check for
        // an empty label refuses "a..b".
        return !label.empty() && label.size() <= 63 && !label.starts_with('-') && !label.ends_with('-') &&
               std::all_of(label.begin(), label.end(), isAllowed);
    };
    const std::vector<std::string_view> labels = Split(name, '.');
    return name.size() <= 253 && std::all_of(labels.begin(), labels.end(), isLabel);
}

bool IsAddress(int family, std::string_view text) {
    // Sized for IPv6, the longer of the two families, so either fits. The text is copied below
    // because inet_pton needs a terminating zero, which a view does not promise.
    std::array<unsigned char, sizeof(in6_addr)> address{};
    return inet_pton(family, std::string(text).c_str(), address.data()) == 1;
}

bool IsPort(std::string_view text) {
    // Digits are required before parsing, so that a sign such as in "+80" is refused. If parsing
    // still gives nothing, the port becomes 0, which is out of range.
    const bool isDigits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                       [](unsigned char letter) { return std::isdigit(letter); });
    const int port = isDigits ? ParseInt(text).value_or(0) : 0;
    return port >= 1 && port <= kHighestPort;
}

bool IsPublicHost(std::string_view text) {
    // An IPv6 address needs brackets, to tell its colons from the one before the port. In
    // "[2001:db8::1]:8443" the bracket closes at index 12, so the address is the 11 characters
    // from index 1 and the rest is ":8443".
    if (text.starts_with('[')) {
        const std::size_t end = text.find(']');
        if (end == std::string_view::npos || !IsAddress(AF_INET6, text.substr(1, end - 1))) return false;
        const std::string_view rest = text.substr(end + 1);
        return rest.empty() || (rest.starts_with(':') && IsPort(rest.substr(1)));
    }
    // Without a colon, find gives npos and the name is the whole text. An IPv6 address without
    // brackets fails: "2001:db8::1" splits into "2001" and "db8::1", which is no port.
    const std::size_t colon = text.find(':');
    const std::string_view name = text.substr(0, colon);
    if (colon != std::string_view::npos && !IsPort(text.substr(colon + 1))) return false;
    return IsAddress(AF_INET, name) || IsHostName(name);
}

}  // namespace

std::string CheckedPublicHost(std::string name) {
    if (!IsPublicHost(name)) {
        throw std::invalid_argument(fmt::format(
            "Cannot name the host \"{}\" in an address: give a name or an address, and a port from 1 to {} if it is "
            "not 443, such as pictures.example.org:8443 or [2001:db8::1]",
            name, kHighestPort));
    }
    return name;
}

// The host name is the first member to be initialised, so a bad one throws before the database is
// opened. Only the digests of the keys are kept, because clients send the MD5 digest in
// hexadecimal and not the key itself.
Community::Community(const Path& databaseFile, const AccessKeys& keys, std::string publicHost)
    : _publicHost(CheckedPublicHost(std::move(publicHost))),
      _store(databaseFile),
      _readDigest(Md5Hex(keys.read)),
      _writeDigest(Md5Hex(keys.write)) {}

std::optional<Reply> Community::Answer(const Request& request) {
    for (const std::string_view folder : kDataFolders) {
        // With the closing slash, so that what follows is the endpoint alone, such as "liker.php",
        // or empty for the uploader itself.
        const std::string start = fmt::format("/{}/uploader/", folder);
        if (!request.path.starts_with(start)) continue;
        try {
            return Route(std::string(folder), std::string_view(request.path).substr(start.size()), request);
        } catch (const Refusal& refusal) {
            // Only refusals become replies here; other exceptions, such as those of the database,
            // go on to the caller.
            return Reply{refusal.status, refusal.reason};
        }
    }
    return std::nullopt;
}

std::optional<Reply> Community::Judge(const Request& head, const std::string& name, const Field& sofar) const {
    // Only the image part of an upload is judged early. Nothing returned means that the upload may
    // go on, not that it is accepted.
    if (name != kImagePart || !head.path.ends_with("/uploader/")) return std::nullopt;
    try {
        RequireImageStart(sofar.value);
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return Reply{refusal.status, refusal.reason};
    }
}

Reply Community::Route(const std::string& folder, std::string_view endpoint, const Request& request) {
    // Comes before the check of the key, because published pictures are open to all. Whatever is
    // neither empty nor the vote endpoint is taken for the path of a picture.
    if (!endpoint.empty() && endpoint != kLiker) {
        Require(!request.isPost, {kMethodNotAllowed, "Nothing can be sent here"});
        return PublishedImage(folder, endpoint);
    }
    // The keys are not interchangeable: a POST must show the digest of the write key, and other
    // requests that of the read key.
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
        // A post that does not exist gives an empty list, not an error.
        if (const auto post = _store.Find(QueriedPost(folder, request))) posts.push_back(*post);
    }

    // Made an array from the start: a default Json is null, and an empty list would be sent as
    // null instead of [].
    Json files = Json::array();
    for (const Post& post : posts) {
        files.push_back({{"url", AddressOf(post.id)}, {"likes", post.likes}, {"dislikes", post.dislikes}});
    }
    return {kOk, Json{{"files", files}}.dump(), "application/json"};
}

Reply Community::Publish(const std::string& folder, const Request& request) {
    Require(request.fields.contains(kImagePart), {kBadRequest, "Expected the file part myimage"});
    const Field& image = request.fields.at(kImagePart);
    // The picture id comes from a field of its own, but the user id from the file name of the
    // image part.
    const PostId id{folder, PictureId(request.Value("picture_id")), UserIdOfImage(image.fileName)};
    // Repeated on the whole image. The cheap look at the header comes before IsWhole examines all
    // of it.
    RequireImageStart(image.value);
    Require(Png::IsWhole(image.value, kLargestSide), {kBadRequest, "The image is no PNG that players could load"});

    const std::string address = AddressOf(id);
    _store.Publish(id, image.value);
    return {kOk, address};
}

Reply Community::Counts(const std::string& folder, const Request& request) {
    const std::optional<Post> post = _store.Find(QueriedPost(folder, request));
    if (!post) throw kNoSuchPost;
    // For example "3|1" for three likes and one dislike.
    return {kOk, fmt::format("{}|{}", post->likes, post->dislikes)};
}

Reply Community::Vote(const std::string& folder, const Request& request) {
    const bool isLike = request.fields.contains("likeimage");
    // True only when exactly one of the two parts is present, so both together are refused as well
    // as neither.
    Require(isLike != request.fields.contains("dislikeimage"), {kBadRequest, "Expected likeimage or dislikeimage"});
    const Field& vote = request.fields.at(isLike ? "likeimage" : "dislikeimage");
    // The file name of the part is the user id of the post voted on, with no ending to remove.
    Require(_store.Vote({folder, PictureId(request.Value("picture_id")), UserId(vote.fileName)}, isLike), kNoSuchPost);
    return {kOk, isLike ? "Liked" : "Disliked"};
}

/// Under the host's own name: a name taken from the request would reach everyone whom a cache or a proxy hands the
/// reply on to.
std::string Community::AddressOf(const PostId& id) const {
    // The ids need no escaping, having passed IsPlain. PublishedImage takes the same form apart
    // again, so the two must change together.
    return fmt::format("https://{}/{}/uploader/{}/{}{}", _publicHost, id.folder, id.picture, id.user, kImageEnding);
}

Reply Community::PublishedImage(const std::string& folder, std::string_view endpoint) {
    const std::vector<std::string_view> pieces = Split(endpoint, '/');
    // Exactly PICTURE/USER.png: fewer or more pieces give 404, while two pieces with a malformed
    // id give 400.
    Require(pieces.size() == 2, kNoSuchPost);
    std::optional<std::string> png = _store.Image({folder, PictureId(pieces[0]), UserIdOfImage(pieces[1])});
    if (!png) throw kNoSuchPost;
    return {kOk, std::move(*png), "image/png"};
}

}  // namespace Tessarune::Host
