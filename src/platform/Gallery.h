#pragma once

#include "engine/base/Owner.h"
#include "engine/storage/Files.h"

namespace Tessarune::Platform {

enum class MediaType { Image, Video };

/// The device's albums of pictures and videos. A save never replaces a file: a name that is taken gets a number.
class Gallery {
public:
    /// The path is empty after a failure.
    using SaveCallback = std::function<void(bool success, const Path& path)>;

    virtual ~Gallery() = default;

    virtual bool HasWritePermission(MediaType type) const = 0;

    /// Saving asks for the permission where the system demands one.
    virtual void SaveImage(std::string png, std::string album, std::string fileName, const Owner& owner,
                           SaveCallback done) = 0;
    virtual void SaveVideo(const Path& video, std::string album, std::string fileName, const Owner& owner,
                           SaveCallback done) = 0;

    /// Opens the place where the player can grant the permission.
    virtual void OpenSettings() = 0;
};

}  // namespace Tessarune::Platform
