/*
 * Keeps posts in two SQLite tables, one for counts and one for images, under the same key of
 * folder, picture and user. Changes share one connection and hold _writing while they use it.
 * Reads go through Read, which borrows an idle connection or opens another, and Posts turns the
 * rows into posts.
 */
#include "host/CommunityStore.h"

namespace Tessarune::Host {

CommunityStore::CommunityStore(const Path& file) : _file(file), _writer(file) {
    // Run in the constructor, so the tables exist before any read opens a connection. Posts reads
    // the columns by position, so their order here matters.
    _writer.Run(
        "CREATE TABLE IF NOT EXISTS posts (folder TEXT, picture TEXT, user TEXT, likes INTEGER, dislikes INTEGER, "
        "PRIMARY KEY (folder, picture, user))");
    // Apart from the counts, so that a vote does not write the image again.
    _writer.Run(
        "CREATE TABLE IF NOT EXISTS images (folder TEXT, picture TEXT, user TEXT, png BLOB, "
        "PRIMARY KEY (folder, picture, user))");
}

void CommunityStore::Publish(const PostId& id, std::string_view png) {
    const std::scoped_lock lock(_writing);
    // One transaction, so that no reader finds new counts with the old image, or a post without
    // its image.
    _writer.InTransaction([&] {
        // REPLACE deletes the old row and inserts a new one, which also gives the post a new
        // rowid; MostLiked then ranks it as the newest among equals.
        _writer.Run("REPLACE INTO posts VALUES (?1, ?2, ?3, 0, 0)", {id.folder, id.picture, id.user});
        _writer.Run("REPLACE INTO images VALUES (?1, ?2, ?3, ?4)",
                    {id.folder, id.picture, id.user, Database::Blob{png}});
    });
}

bool CommunityStore::Vote(const PostId& id, bool isLike) {
    const std::scoped_lock lock(_writing);
    // The addition happens inside the statement, so no count is read first and written back stale.
    // RETURNING gives a row for the post changed, and none if there is no such post.
    const Database::Rows changed = _writer.Run(
        "UPDATE posts SET likes = likes + ?4, dislikes = dislikes + ?5 "
        "WHERE folder = ?1 AND picture = ?2 AND user = ?3 RETURNING likes",
        {id.folder, id.picture, id.user, isLike ? 1 : 0, isLike ? 0 : 1});
    return !changed.empty();
}

std::optional<Post> CommunityStore::Find(const PostId& id) {
    const std::vector<Post> posts =
        Posts("SELECT * FROM posts WHERE folder = ?1 AND picture = ?2 AND user = ?3", {id.folder, id.picture, id.user});
    return posts.empty() ? std::nullopt : std::optional(posts.front());
}

std::optional<std::string> CommunityStore::Image(const PostId& id) {
    Database::Rows rows = Read("SELECT png FROM images WHERE folder = ?1 AND picture = ?2 AND user = ?3",
                               {id.folder, id.picture, id.user});
    return rows.empty() ? std::nullopt : std::optional(std::move(rows[0][0]));
}

std::vector<Post> CommunityStore::Random(const std::string& folder, int most) {
    return Posts("SELECT * FROM posts WHERE folder = ?1 ORDER BY random() LIMIT ?2", {folder, most});
}

std::vector<Post> CommunityStore::RandomVersions(const std::string& folder, const std::string& picture, int most) {
    return Posts("SELECT * FROM posts WHERE folder = ?1 AND picture = ?2 ORDER BY random() LIMIT ?3",
                 {folder, picture, most});
}

std::vector<Post> CommunityStore::MostLiked(const std::string& folder, int most) {
    // Among equal likes the later rowid wins: of two posts with 5 likes, rowid 8 comes before
    // rowid 3.
    return Posts("SELECT * FROM posts WHERE folder = ?1 ORDER BY likes DESC, rowid DESC LIMIT ?2", {folder, most});
}

Database::Rows CommunityStore::Read(const char* statement, std::initializer_list<Database::Value> values) {
    std::unique_ptr<Database> reader;
    {
        // Held only to take a connection from the list, not while one is opened or the statement
        // runs, so reads do not wait for each other's queries.
        const std::scoped_lock lock(_readersMutex);
        if (!_idleReaders.empty()) {
            reader = std::move(_idleReaders.back());
            _idleReaders.pop_back();
        }
    }
    // With one idle connection and three reads at once, two more are opened, and all three are
    // idle afterwards.
    if (!reader) reader = std::make_unique<Database>(_file);
    Database::Rows rows = reader->Run(statement, values);
    const std::scoped_lock lock(_readersMutex);
    // Reached only when the statement succeeded: if Run throws, the connection is closed with its
    // pointer and not used again.
    _idleReaders.push_back(std::move(reader));
    return rows;
}

std::vector<Post> CommunityStore::Posts(const char* statement, std::initializer_list<Database::Value> values) {
    std::vector<Post> posts;
    for (const auto& row : Read(statement, values)) posts.push_back({{row[0], row[1], row[2]}, row[3], row[4]});
    return posts;
}

}  // namespace Tessarune::Host
