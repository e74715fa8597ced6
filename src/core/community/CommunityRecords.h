#pragma once

#include <vector>

#include "engine/storage/Files.h"

namespace Tessarune {

/// A like or a dislike that the server accepted.
struct RatedImage {
    std::string pictureId;
    /// The publisher's user id.
    std::string fileName;
    bool isOrsolinImage = false;
    bool isKaviroImage = false;

    bool operator==(const RatedImage&) const = default;
};

/// The community pictures that the player has voted on. The root object holds it.
struct RatedImagesData {
    std::vector<RatedImage> images;

    bool Contains(const RatedImage& image) const;

    /// A missing file leaves the record as it is. So does a damaged one, which is copied aside, and one that is left
    /// alone (PlayerFile), which is then not saved over in this run.
    void Load(const Path& file);
    /// A failure is logged, and the record stays in memory for the next save.
    void Save(const Path& file) const;
};

struct PublishedImage {
    std::string url;

    std::string GetPictureId() const;
    /// Up to the first dot of the file's name.
    std::string GetFileName() const;
};

/// The pictures that the player has published, one entry for each. The root object holds it.
struct PublishedImagesData {
    std::vector<PublishedImage> files;

    bool Contains(std::string_view pictureId) const;

    /// As for RatedImagesData.
    void Load(const Path& file);
    void Save(const Path& file) const;
};

}  // namespace Tessarune
