#pragma once

#include "core/progress/ColoredItem.h"
#include "engine/storage/Files.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Menu {

/// Where the progress preview of a started picture lies. Empty, and so unreadable, for a name that is not safe.
Path PreviewPathOf(const ColoredItem& item);

/// A cell that fades a preview file in, and destroys its object if the file cannot be read. The file is decoded on a
/// worker; a load that hiding the cell cut short starts again when it is shown.
class PreviewCell : public Component {
public:
    void OnEnabled() override;

protected:
    void Load(UiImage& image, Path path);

private:
    Routine Read();

    /// Set while the picture has yet to come.
    Handle<UiImage> _awaitingImage;
    Path _path;
};

/// A started picture in the profile's gallery.
class SimpleItemCell : public PreviewCell {
public:
    Handle<UiImage> rawImage;

    void LoadImage(Path path) { Load(*rawImage, std::move(path)); }
};

/// A started picture that can be chosen as the avatar.
class ProfileAvatarCell : public PreviewCell {
public:
    Handle<UiImage> raw;

    void LoadAvatar(Path path);
    /// Does nothing until the picture has come.
    void Select();
    const std::string& GetPathToFile() const { return pathToFile; }

private:
    std::string pathToFile;
};

}  // namespace Tessarune::Menu
