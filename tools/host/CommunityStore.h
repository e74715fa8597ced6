#pragma once

#include <memory>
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

/// The published pictures and their counts, kept as Database keeps them. Safe to call from any thread. Changes are
/// made one at a time; reads each take a connection of their own, so that they never wait behind a change.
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
    Database::Rows Read(const char* statement, std::initializer_list<Database::Value> values);

    /// The statement gives whole rows of the table of posts.
    std::vector<Post> Posts(const char* statement, std::initializer_list<Database::Value> values);

    Path _file;
    std::mutex _writing;
    Database _writer;
    std::mutex _readersMutex;
    /// Connections that no read uses now. There are never more than reads that ran at once.
    std::vector<std::unique_ptr<Database>> _idleReaders;
};

}  // namespace Tessarune::Host
