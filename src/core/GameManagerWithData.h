#pragma once

#include "core/GameManagerCore.h"
#include "core/community/CommunityRecords.h"
#include "core/progress/ColoredItem.h"

namespace Tessarune {

/// The part of the root object that holds the player's data. T is the type of the catalogue.
template <class T>
class GameManagerWithData : public GameManagerCore {
public:
    /// Null until the first load, and a new object after each.
    std::shared_ptr<T> itemsData;
    RatedImagesData ratedImagesData;
    PublishedImagesData publishedImagesData;

    virtual void LoadSavedData() = 0;
    virtual std::vector<ItemToSave> GetNextItems(int currentCollectionId, std::string_view currentItemName) = 0;
    virtual void LoadLocalItemsData() = 0;
};

}  // namespace Tessarune
