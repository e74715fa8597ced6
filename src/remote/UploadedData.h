#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessarune {
class Random;
}

namespace Tessarune::Remote {

/// One published picture, as the community server lists it.
struct UploadedFile {
    std::string url;
    std::string likes;
    std::string dislikes;
    /// Which sibling app's menu list it came from, if any.
    bool isOrsolinItem = false;
    bool isKaviroItem = false;

    /// 0 when the count is not a number.
    int GetLikes() const;
    int GetRating() const { return GetLikes(); }
    int rating() const { return GetLikes(); }
    /// Dislikes are never shown.
    int GetDislikes() const { return 0; }

    const std::string& GetUrl() const { return url; }
    bool isCrossCommunityFile() const { return isOrsolinItem || isKaviroItem; }
    std::string GetPictureId() const;
    std::string GetFileName(bool removeExtension) const;
};

/// A list reply of the community server, and the orders in which lists are shown.
struct UploadedData {
    std::vector<UploadedFile> files;

    /// Nothing for text that is no list, and for an object without "files".
    static std::optional<UploadedData> Parse(std::string_view json);

    /// The menu's order: shuffled, with one picture of a sibling app after every five of our own, the two siblings
    /// taking turns. Sibling pictures that find no place are dropped.
    void SortFilesByHubs(Random& random);

    /// The order for versions of one picture: a much liked one, a middling one, a little liked one, and so on.
    void SortFilesBy3(Random& random);

    static void ShuffleFiles(std::span<UploadedFile> files, Random& random);
};

}  // namespace Tessarune::Remote
