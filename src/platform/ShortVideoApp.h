#pragma once

#include "engine/storage/Files.h"

namespace Tessarune::Platform {

/// The direct hand-off of a file to a short-video app, past the share sheet.
class ShortVideoApp {
public:
    virtual ~ShortVideoApp() = default;

    virtual bool IsInstalled(std::string_view appId) const = 0;

    /// Both throw when the app cannot take the file.
    virtual void ShareVideo(const Path& file) = 0;
    virtual void ShareImage(const Path& file) = 0;
};

}  // namespace Tessarune::Platform
