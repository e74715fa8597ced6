#pragma once

#include "engine/storage/Files.h"
#include "remote/CommunityCell.h"

namespace Tessarune::Remote {

/// One version of a picture in the strip of a community dialog. It comes from the disk cache when it is there.
class UploadedItem : public CommunityCell {
public:
    using ClickHandler = std::function<void(UploadedItem&)>;

    Handle<SceneObject> yourArtBadge;
    /// Marks the cell whose picture is shown large.
    Handle<SceneObject> selectionFrame;

    /// Which dialog shows the cell.
    std::string place;
    /// A community picture's address; otherwise, and for a picture that the player has just published, a file.
    std::string url;
    int likes = 0;
    int dislikes = 0;
    bool isCommunityItem = false;
    bool isPlayerItem = false;
    /// It is the picture that the menu's popup was opened for.
    bool isPrimaryItem = false;

    /// Starts loading. An empty handler keeps the previous one.
    void Init(std::string source, int likeCount, int dislikeCount, std::string shownIn, ClickHandler onItemClick);
    void DownloadImage();
    void SetYourArtBadge(bool state) { yourArtBadge->SetActive(state); }

    int GetCategoryId() const;
    std::string GetPictureName() const;

    /// Nothing when the picture is not in the cache, or its address may not be used.
    std::optional<Path> FindCachedFile() const;
    /// Caches a picture that came from a file of the player's; any other is cached as it arrives.
    void CachingMyImage() const;

protected:
    const std::string& address() const override { return url; }
    void OnPreviewClick() override;

private:
    ClickHandler _onItemClick;
};

}  // namespace Tessarune::Remote
