#pragma once

#include "core/catalogue/XmlItem.h"
#include "core/community/CommunityAddress.h"

namespace Tessarune::Menu {

/// One picture of a page. The page, the cell that shows it and the community popup share it.
struct ImageCellModel {
    /// Its place on an ordinary page; 0 elsewhere.
    int picId = 0;
    std::string picName;
    /// The picture's category in the catalogue, whichever page shows it.
    int categoryId = 0;
    /// The title of the page.
    std::string categoryName;
    /// The thumbnail's asset key, or a community picture's address.
    std::string picUrl;
    /// It is in the player's own gallery.
    bool galleryPic = false;
    bool isNew = false;
    bool isUnlocked = false;
    bool isCommunity = false;
    bool isOrsolinItem = false;
    bool isKaviroItem = false;
    int likes = 0;
    int dislikes = 0;
    ItemType picType = ItemType::Free;
    /// Null in the player's own gallery.
    std::shared_ptr<XmlItem> xmlItem;
    int tabId = 0;
    std::string tabName;

    std::string GetPictureId() const { return CommunityAddress::MakePictureId(categoryId, picName); }
    /// Without its extension it is the publisher's user id.
    std::string GetCommunityFileName(bool removeExtension) const {
        return CommunityAddress::GetFileName(picUrl, removeExtension);
    }
};

using ImageCellModelPtr = std::shared_ptr<ImageCellModel>;
using ImageCellModels = std::vector<ImageCellModelPtr>;

}  // namespace Tessarune::Menu
