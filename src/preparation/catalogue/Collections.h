#pragma once

#include "core/progress/Items.h"
#include "preparation/catalogue/CollectionInfo.h"

namespace Tessarune::Struct::Yastrel {

/// A named group of pictures, in order.
struct Collection {
    int collectionId = 0;
    std::string collectionName;
    CollectionInfo info;
    std::vector<Item> items;

    Collection() = default;
    Collection(int id, std::vector<Item> pictures) : collectionId(id), items(std::move(pictures)) {}
    Collection(int id, std::string name) : collectionId(id), collectionName(std::move(name)) {}

    bool HasItem(std::string_view itemName) const;
    /// A position past the end appends.
    void InsertItem(Item item, int siblingId);
};

/// The catalogue as one JSON file of collections. Only the authors' tool reads and writes it. Where several
/// collections have one id, the first is meant.
class Collections : public Items {
public:
    int apiVersion = 0;
    /// In display order.
    std::vector<Collection> collections;

    /// Missing members keep their defaults. Throws for a text that is no JSON object or has a member of the wrong type.
    static Collections FromJson(std::string_view text);
    std::string ToJson() const;

    int GetCompletedCollectionsCount() const override;
    /// Empty for an unknown id.
    std::string GetCollectionName(int collectionId) const override;
    /// A copy. Never null: a picture that is not listed is a new item that carries only the name.
    std::shared_ptr<Item> FindItem(int id, std::string_view itemName) const override;

    /// As many of its pictures are finished as it has.
    bool IsComplete(int collectionId) const;
    /// Null for an unknown id.
    const Collection* GetCollectionById(int collectionId) const;
    /// Its position, or -1.
    int GetCollectionSiblingId(int collectionId) const;
    /// The last one when all are complete; null when there are none.
    const Collection* GetFirstUncompletedCollection() const;
    /// A position past the end appends.
    void InsertCollection(Collection collection, int siblingId);
};

}  // namespace Tessarune::Struct::Yastrel
