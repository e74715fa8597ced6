#pragma once

#include "platform/AddressOpener.h"
#include "platform/Gallery.h"

namespace Tessarune::Platform {

/// Albums as folders under the user's Pictures and Videos folders. Files are written on a worker.
class DesktopGallery : public Gallery {
public:
    struct Folders {
        Path pictures;
        Path videos;
    };

    static Folders UserFolders();

    /// The opener must outlive the gallery.
    DesktopGallery(Folders folders, AddressOpener& opener) : _folders(std::move(folders)), _opener(opener) {}

    /// A desktop has no permission to ask for; a folder that cannot be written fails the save.
    bool HasWritePermission(MediaType) const override { return true; }

    void SaveImage(std::string png, std::string album, std::string fileName, const Owner& owner,
                   SaveCallback done) override;
    void SaveVideo(const Path& video, std::string album, std::string fileName, const Owner& owner,
                   SaveCallback done) override;
    void OpenSettings() override { _opener.Open(_folders.pictures); }

    /// Removes, on a worker, what saves into the album left behind when their program was killed.
    void RemoveUnfinishedSaves(std::string album);

private:
    Folders _folders;
    AddressOpener& _opener;
};

}  // namespace Tessarune::Platform
