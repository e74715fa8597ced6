/*
 * Changes the large picture behind a cover: the cover fades in, the new texture is set while the
 * old one is hidden, and the cover fades out again. Each of the three requests first calls
 * Interrupt, so a slow read begun earlier cannot replace a picture asked for later.
 */
#include "remote/LargePicture.h"

#include "remote/CommunityImageCache.h"
#include "remote/UploadedItem.h"

namespace Tessarune::Remote {
namespace {

constexpr float kUncoverSeconds = 0.25f;

}  // namespace

void LargePicture::ShowTexture(TexturePtr texture) {
    Interrupt();
    overlayImage->SetAlpha(0);
    mainImage->SetTexture(std::move(texture));
}

void LargePicture::DownloadMainImageFromPersistantData(Path file, float coverSeconds) {
    Interrupt();
    StartRoutine(Change(std::move(file), nullptr, coverSeconds));
}

void LargePicture::DownloadMainImageFromCache(const UploadedItem& cell, float coverSeconds) {
    Interrupt();
    // The cache is written in the background, so a picture that has only just arrived may not be in it yet.
    StartRoutine(Change(cell.FindCachedFile(), cell.image->texture(), coverSeconds));
}

// The cover's alpha stays wherever the stopped fade left it, which is why ShowTexture sets it to 0
// itself.
void LargePicture::Interrupt() {
    StopAllRoutines();
    KillTweens(*overlayImage);
    errorNotice->SetActive(false);
}

Routine LargePicture::Change(std::optional<Path> file, TexturePtr standIn, float coverSeconds) {
    TweenAlpha(*overlayImage, 1, coverSeconds);
    if (coverSeconds > 0) co_await Seconds(coverSeconds);

    TexturePtr texture = std::move(standIn);
    if (file && Files::Exists(*file)) {
        std::optional<Image> picture = co_await CommunityImageCache::Read(*file);
        if (picture) texture = Texture::FromImage(std::move(*picture));
    } else if (!texture) {
        Log::Error("Main image file not exists!{}", file ? " - " + file->string() : "");
    }
    if (!texture) {
        errorNotice->SetActive(true);
        co_return;
    }
    mainImage->SetTexture(std::move(texture));
    KillTweens(*overlayImage);
    TweenAlpha(*overlayImage, 0, kUncoverSeconds);
}

}  // namespace Tessarune::Remote
