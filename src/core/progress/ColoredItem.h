#pragma once

#include <string>
#include <string_view>

#include "core/session/ColoringMode.h"

namespace Tessarune {

/// Names a picture. Derived records compare by these two members alone.
struct ItemToSave {
    int collectionId = 0;
    std::string itemName;

    bool Is(int id, std::string_view name) const { return collectionId == id && itemName == name; }
    bool operator==(const ItemToSave&) const = default;
};

/// The summary of a picture that the player has touched. Progress is in percent.
struct ColoredItem : ItemToSave {
    int byNumbersProgress = 0;
    int freeModeProgress = 0;
    ColoringMode lastColoringMode = ColoringMode::None;
    bool wasFinished = false;
    bool wasInfoShowed = false;
    bool hasFreeMode = false;

    ColoredItem() = default;
    ColoredItem(int id, std::string name) : ItemToSave{id, std::move(name)} {}
};

}  // namespace Tessarune
