#pragma once

#include "engine/storage/Files.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Remote {

class UploadedItem;

/// The big picture of a community dialog, and the cover under which it changes. A new request ends the one before.
class LargePicture : public Component {
public:
    Handle<UiImage> mainImage;
    Handle<UiImage> overlayImage;
    /// Shown on the cover, which stays, when a picture cannot be loaded.
    Handle<SceneObject> errorNotice;

    /// At once, uncovered.
    void ShowTexture(TexturePtr texture);
    /// The old picture is covered over `coverSeconds`, and the new one uncovered when it has been read.
    void DownloadMainImageFromPersistantData(Path file, float coverSeconds);
    /// The same for a cell's cached picture.
    void DownloadMainImageFromCache(const UploadedItem& cell, float coverSeconds);

private:
    void Interrupt();
    Routine Change(std::optional<Path> file, TexturePtr standIn, float coverSeconds);
};

}  // namespace Tessarune::Remote
