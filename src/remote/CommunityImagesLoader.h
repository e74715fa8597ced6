#pragma once

#include "engine/scene/Component.h"
#include "remote/CommunityServer.h"
#include "remote/UploadedData.h"

namespace Tessarune::Remote {

/// Fetches lists of published pictures. It lives with the root object. Every call answers exactly once, later, unless
/// the owner that it was given has gone; calls may overlap.
class CommunityImagesLoader : public Component {
public:
    using DataCallback = std::function<void(UploadedData)>;
    /// Gets nothing when the request failed or its reply was no list.
    using ReplyCallback = std::function<void(std::optional<UploadedData>)>;

    static constexpr std::string_view Data = CommunityServer::DATA;
    static constexpr std::string_view DataOrsolin = CommunityServer::DATA_ORSOLIN;
    static constexpr std::string_view DataKaviro = CommunityServer::DATA_KAVIRO;

    int timeout = 4;
    bool showOrsolinCommunity = true;
    bool showKaviroCommunity = true;

    /// The menu's list: our own pictures with the sibling apps' mixed in. A failed request contributes nothing.
    void DownloadRandomImages(const Owner& owner, DataCallback onComplete);
    /// Marks every file with the sibling app that it came from.
    void DownloadCrossHubRandomImagesByData(std::string_view dataName, const Owner& owner, ReplyCallback onComplete);

    // Versions of one picture

    void LoadRandomImagesByPictureId(int categoryId, std::string_view picName, const Owner& owner,
                                     ReplyCallback onComplete);
    void LoadRandomImagesByPictureId(std::string_view pictureId, const Owner& owner, ReplyCallback onComplete);
    void LoadRandomImagesOrsolinById(std::string_view pictureId, const Owner& owner, ReplyCallback onComplete);
    void LoadRandomImagesKaviroById(std::string_view pictureId, const Owner& owner, ReplyCallback onComplete);
    void DownloadCrossHubRandomImagesByPictureId(std::string_view dataName, std::string_view pictureId,
                                                 const Owner& owner, ReplyCallback onComplete);

    /// `fileName` is the publisher's user id.
    void DownloadSingleImage(std::string_view picId, std::string_view fileName, const Owner& owner,
                             DataCallback onLoaded, Action onError);
    void DownloadTopListImages(const Owner& owner, DataCallback onLoaded, Action onError);

    void DownloadImagesData(const std::string& url, const Owner& owner, ReplyCallback onComplete);
};

}  // namespace Tessarune::Remote
