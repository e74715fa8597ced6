#pragma once

#include <array>

#include "host/CommunityStore.h"
#include "host/Credentials.h"
#include "host/Exchange.h"

namespace Tessarune::Host {

/// The game's own, then those of the two sibling apps.
inline constexpr std::array<std::string_view, 3> kDataFolders{
    "tessarune-drimsel-data", "drimsel-orsolin-coloring-book-data", "drimsel-kaviro-coloring-book-data"};

/// Answers the community's requests, for each data folder alike:
///
///     GET  /FOLDER/uploader/                  a list, chosen by get_by
///     POST /FOLDER/uploader/                  publishes a picture, and gives its address
///     GET  /FOLDER/uploader/liker.php         "likes|dislikes"
///     POST /FOLDER/uploader/liker.php         one like or dislike
///     GET  /FOLDER/uploader/PICTURE/USER.png  a published picture; the only one that needs no key
///
/// The protocol identifies no player: whoever has the write key can publish and vote under any id.
/// Safe to call from any thread.
/// `name` when it is a host name or address with an optional port, as it may stand in an address. Throws
/// std::invalid_argument, with a line that says what is wrong, otherwise.
std::string CheckedPublicHost(std::string name);

class Community {
public:
    static constexpr std::size_t kLargestUpload = 5 << 20;
    /// Of a published picture. The game sends 640×640; the room above it lets a later version send a little more
    /// without every host refusing it, while no upload can make the host or a player's game decode a huge one.
    static constexpr int kLargestSide = 1024;

    /// `publicHost` ("name" or "name:port") is where players reach the host, and so what the addresses of published
    /// pictures name. Throws std::invalid_argument when it cannot stand in an address.
    Community(const Path& databaseFile, const AccessKeys& keys, std::string publicHost);

    /// Nothing for a path outside the community.
    std::optional<Reply> Answer(const Request& request);

    /// Refuses an upload as soon as what has come of its image shows that it would be refused whole.
    std::optional<Reply> Judge(const Request& head, const std::string& name, const Field& sofar) const;

private:
    Reply Route(const std::string& folder, std::string_view endpoint, const Request& request);
    Reply List(const std::string& folder, const Request& request);
    Reply Publish(const std::string& folder, const Request& request);
    Reply Counts(const std::string& folder, const Request& request);
    Reply Vote(const std::string& folder, const Request& request);
    Reply PublishedImage(const std::string& folder, std::string_view endpoint);
    std::string AddressOf(const PostId& id) const;

    std::string _publicHost;
    CommunityStore _store;
    std::string _readDigest;
    std::string _writeDigest;
};

}  // namespace Tessarune::Host
