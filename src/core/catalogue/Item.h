#pragma once

#include <string>

#include "engine/base/Color.h"

namespace Tessarune {

enum class ItemType {
    Free = 0,
    /// Opened by watching a rewarded video.
    Ads = 1,
    /// A type that this version does not know. It opens like a free picture.
    Other = 2
};

/// One picture of the catalogue. Its category id and name identify it everywhere.
struct Item {
    std::string itemName;
    int categoryId = 0;
    ItemType type = ItemType::Free;
    /// What the catalogue calls a type that is `Other`, so that rewriting the file keeps it.
    std::string otherTypeName;
    bool isOffline = false;
    float offset = 0;
    bool backIsImage = false;
    bool rasterBack = false;
    bool rasterFront = false;
    std::string backColorStr;

    // Never stored
    bool enabled = false;
    bool isDownloading = false;
    bool wasDownloaded = false;

    Item() = default;
    explicit Item(std::string name) : itemName(std::move(name)) {}

    Color32 backColor() const { return ParseHtmlColor(backColorStr).value_or(kBlack); }
};

}  // namespace Tessarune
