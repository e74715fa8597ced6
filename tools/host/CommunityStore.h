#pragma once

#include <mutex>

#include "host/Database.h"

namespace Tessarune::Host {

/// One player's version of one picture, in the data folder of one app.
struct PostId {
    std::string folder;
    std::string picture;
    std::string user;
};

struct Post {
    PostId id;
    /// In decimal, as they are sent.
    std::string likes;
    std::string dislikes;
};

/// The published pictures and their counts. Safe to call from any thread; a change is on the disk when its call
/// returns.
class CommunityStore {
public:
    explicit CommunityStore(const Path& file);

    /// Replaces an earlier post with the same id, and its counts.
    void Publish(const PostId& id, std::string_view png);

    /// False when there is no such post.
    bool Vote(const PostId& id, bool isLike);

    std::optional<Post> Find(const PostId& id);
    std::optional<std::string> Image(const PostId& id);

    std::vector<Post> Random(const std::string& folder, int most);
    std::vector<Post> RandomVersions(const std::string& folder, const std::string& picture, int most);
    std::vector<Post> MostLiked(const std::string& folder, int most);

private:
    Database::Rows Run(const char* statement, std::initializer_list<Database::Value> values);

    /// The statement gives whole rows of the table of posts.
    std::vector<Post> Posts(const char* statement, std::initializer_list<Database::Value> values);

    std::mutex _mutex;
    Database _database;
};

}  // namespace Tessarune::Host
