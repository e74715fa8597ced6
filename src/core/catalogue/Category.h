#pragma once

#include "core/catalogue/XmlItem.h"

namespace Tessarune {

namespace Remote {
struct UploadedData;
}

/// One tab of the gallery and its pictures.
struct Category {
    int categoryId = 0;
    std::string categoryTitle;
    /// Its place among the tabs, from 0.
    int tabId = 0;
    bool main = false;
    bool isMyGallery = false;
    bool isCommunity = false;
    /// Receives every offline picture.
    bool isOffline = false;
    /// In display order.
    XmlItems items;

    /// The community pictures last loaded for this tab.
    std::shared_ptr<Remote::UploadedData> communityImagesData;
    bool needTryDownloadCommunityDataAgain = false;
};

}  // namespace Tessarune
