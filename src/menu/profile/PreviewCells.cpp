/*
 * Reads a preview file into a profile cell and fades it in, or destroys the cell if the file gives
 * no picture. _awaitingImage marks a picture still due: Load sets it, Read clears it at the end,
 * and enabling the cell starts the read again while it is set.
 */
#include "menu/profile/PreviewCells.h"

#include "core/session/Pathes.h"
#include "engine/image/ReadPngFile.h"
#include "menu/profile/ProfileAvatarSelector.h"

namespace Tessarune::Menu {

// An empty path stands for a FileError.
Path PreviewPathOf(const ColoredItem& item) {
    try {
        return Pathes::GetPathToPreviewFreeMode(item.collectionId, item.itemName);
    } catch (const FileError&) {
        return {};
    }
}

void PreviewCell::OnEnabled() {
    if (_awaitingImage) StartRoutine(Read());
}

void PreviewCell::Load(UiImage& image, Path path) {
    // An earlier read must not put its picture into the new image.
    StopAllRoutines();
    image.SetAlpha(0);
    _awaitingImage = image;
    _path = std::move(path);
    StartRoutine(Read());
}

Routine PreviewCell::Read() {
    constexpr float kFadeSeconds = 0.2f;
    std::optional<Image> picture = co_await ReadPngFile(_path);
    if (!picture) {
        object().Destroy();
        co_return;
    }
    _awaitingImage->SetTexture(Texture::FromImage(std::move(*picture)));
    TweenAlpha(*_awaitingImage, 1, kFadeSeconds);
    _awaitingImage = nullptr;
}

void ProfileAvatarCell::LoadAvatar(Path path) {
    pathToFile = path.string();
    Load(*raw, std::move(path));
}

void ProfileAvatarCell::Select() {
    // A cell without its picture yet cannot be chosen.
    if (raw->texture()) ProfileAvatarSelector::OnAvatarSelected(*this);
}

}  // namespace Tessarune::Menu
