/*
 * Loads one picture into a cell, from the server or from a file. Both ways first put the cover
 * back and then start a routine, which ends in Reveal or in SetLoadErrorIcon. A downloaded picture
 * is also handed to the cache under the names taken from its address.
 */
#include "remote/CommunityCell.h"

#include "core/community/CommunityAddress.h"
#include "engine/net/WebRequest.h"
#include "remote/CommunityImageCache.h"

namespace Tessarune::Remote {

std::string CommunityCell::GetPictureId() const {
    return CommunityAddress::GetPictureId(address());
}

std::string CommunityCell::GetFileName(bool removeExtension) const {
    return CommunityAddress::GetFileName(address(), removeExtension);
}

void CommunityCell::CachingLoadedImage(std::string png) const {
    CommunityImageCache::Store(GetPictureId(), GetFileName(false), std::move(png));
}

void CommunityCell::SetLoadErrorIcon() {
    loadingCircle->SetActive(false);
    loadErrorIcon->SetActive(true);
    // The cell still does what it is for; the picture is only missing from it.
    overlayImage->SetCatchesInput(false);
}

void CommunityCell::LoadFromServer(double timeout, float fadeSeconds) {
    // Comes before the address check, so that even a refused address ends the previous load and
    // covers the old picture.
    Cover(true);
    if (!CommunityAddress::IsUsable(address())) {
        Log::Warning("A community picture has an unusable address.");
        return SetLoadErrorIcon();
    }
    _loading = StartRoutine(Download(timeout, fadeSeconds));
}

void CommunityCell::LoadFromFile(std::string path, float fadeSeconds) {
    Cover(false);
    _loading = StartRoutine(Read(std::move(path), fadeSeconds));
}

void CommunityCell::Cover(bool showsLoading) {
    // Without this, a slower earlier load could finish later and put its picture over the new one.
    _loading.Stop();
    // A fade still running from the last Reveal would make the cover transparent again.
    KillTweens(*overlayImage);
    overlayImage->SetAlpha(1);
    overlayImage->SetCatchesInput(true);
    loadingCircle->SetActive(showsLoading);
    loadErrorIcon->SetActive(false);
}

void CommunityCell::Reveal(TexturePtr texture, float fadeSeconds) {
    image->SetTexture(std::move(texture));
    loadingCircle->SetActive(false);
    TweenAlpha(*overlayImage, 0, fadeSeconds);
    // Taps pass as soon as the picture is there, without waiting for the fade.
    overlayImage->SetCatchesInput(false);
}

Routine CommunityCell::Download(double timeout, float fadeSeconds) {
    WebResponse reply = co_await CommunityImageCache::Download(address(), timeout);
    if (!reply.IsSuccess()) {
        Log::Warning("{} - {}", reply.error, address());
        SetLoadErrorIcon();
        co_return;
    }
    // The cache takes over the received bytes; the decoded texture is a separate member and is
    // still there for Reveal.
    CachingLoadedImage(std::move(reply.body));
    Reveal(reply.texture, fadeSeconds);
}

Routine CommunityCell::Read(std::string path, float fadeSeconds) {
    // An empty result means that the file gave no picture, which is shown like a failed download.
    std::optional<Image> picture = co_await CommunityImageCache::Read(path);
    if (picture) {
        Reveal(Texture::FromImage(std::move(*picture)), fadeSeconds);
    } else {
        SetLoadErrorIcon();
    }
}

}  // namespace Tessarune::Remote
