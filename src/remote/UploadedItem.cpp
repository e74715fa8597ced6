/*
 * Loads one version of a picture from a plain file, the disk cache or the server, in that order of
 * preference. Init stores its arguments and starts the load at once, but does not set
 * isCommunityItem, so the caller must set that flag beforehand.
 */
#include "remote/UploadedItem.h"

#include "core/community/CommunityAddress.h"
#include "remote/CommunityImageCache.h"

namespace Tessarune::Remote {
namespace {

constexpr float kRevealSeconds = 1.5f;
/// Only the usual stall limit and least rate, which end a host that accepts and falls silent.
constexpr double kNoOverallLimit = 0;

}  // namespace

void UploadedItem::Init(std::string source, int likeCount, int dislikeCount, std::string shownIn,
                        ClickHandler onItemClick) {
    url = std::move(source);
    likes = likeCount;
    dislikes = dislikeCount;
    place = std::move(shownIn);
    if (onItemClick) _onItemClick = std::move(onItemClick);
    DownloadImage();
}

void UploadedItem::DownloadImage() {
    if (!isCommunityItem) {
        LoadFromFile(url, kRevealSeconds);
    } else if (const std::optional<Path> cached = FindCachedFile()) {
        LoadFromFile(*cached, kRevealSeconds);
    } else {
        LoadFromServer(kNoOverallLimit, kRevealSeconds);
    }
}

int UploadedItem::GetCategoryId() const {
    return CommunityAddress::GetCategoryId(GetPictureId());
}

std::string UploadedItem::GetPictureName() const {
    return CommunityAddress::GetPictureName(GetPictureId());
}

std::optional<Path> UploadedItem::FindCachedFile() const {
    const std::optional<Path> cached = CommunityImageCache::Find(GetPictureId(), GetFileName(false));
    // With an address that is not usable, the cached file still counts if url is the path of that
    // very file; this lets a picture the player has just published load from the cache.
    return cached && (CommunityAddress::IsUsable(url) || *cached == url) ? cached : std::nullopt;
}

void UploadedItem::CachingMyImage() const {
    if (!isCommunityItem) CachingLoadedImage(Files::TryRead(url).value_or(""));
}

void UploadedItem::OnPreviewClick() {
    // The handler receives the cell itself, so one handler can serve a whole strip.
    if (_onItemClick) _onItemClick(*this);
}

}  // namespace Tessarune::Remote
