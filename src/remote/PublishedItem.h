#pragma once

#include "core/community/CommunityRecords.h"
#include "engine/ui/Label.h"
#include "remote/CommunityCell.h"

namespace Tessarune::Remote {

/// One of the player's own publications, as the server has it now, with its likes. It never reads the cache.
class PublishedItem : public CommunityCell {
public:
    using ClickHandler = std::function<void(PublishedItem&)>;

    /// Keeps its placeholder until the server has answered, so that an unknown count is not shown as none.
    Handle<Label> likesText;

    std::string pictureId;
    std::string urlToFile;
    int likes = 0;
    int dislikes = 0;

    /// Starts both downloads.
    void Init(const PublishedImage& imgData, ClickHandler onItemClick);
    void DownloadImage();
    void DownloadLikesInfo();
    void OnLikesLoaded(const std::string& text);
    void OnLikesLoadError(const std::string& message);

protected:
    const std::string& address() const override { return urlToFile; }
    void OnPreviewClick() override;

private:
    ClickHandler _onItemClick;
};

}  // namespace Tessarune::Remote
