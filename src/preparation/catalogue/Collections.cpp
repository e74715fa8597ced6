/*
 * Answers questions about a list of collections, and inserts into it. The lookups by id go through
 * one linear search, GetCollectionById, so they agree on which collection is meant and on what an
 * unknown id gives. Completeness is not stored: IsComplete works it out at each call from the
 * finished count and the number of items.
 */
#include "preparation/catalogue/Collections.h"

namespace Tessarune::Struct::Yastrel {
namespace {

template <class T>
void InsertClamped(std::vector<T>& list, T element, int position) {
    // Position -3 inserts at the front, and 9 in a list of 4 inserts at 4, the end.
    list.insert(list.begin() + std::clamp<std::ptrdiff_t>(position, 0, std::ssize(list)), std::move(element));
}

}  // namespace

bool Collection::HasItem(std::string_view itemName) const {
    return std::ranges::find(items, itemName, &Item::itemName) != items.end();
}

void Collection::InsertItem(Item item, int siblingId) {
    InsertClamped(items, std::move(item), siblingId);
}

int Collections::GetCompletedCollectionsCount() const {
    // Passes ids, not collections, so two entries with one id are both judged by the first one's
    // items.
    return static_cast<int>(std::ranges::count_if(
        collections, [this](int id) { return IsComplete(id); }, &Collection::collectionId));
}

std::string Collections::GetCollectionName(int collectionId) const {
    const Collection* collection = GetCollectionById(collectionId);
    return collection ? collection->collectionName : "";
}

std::shared_ptr<Item> Collections::FindItem(int id, std::string_view itemName) const {
    if (const Collection* collection = GetCollectionById(id)) {
        const auto item = std::ranges::find(collection->items, itemName, &Item::itemName);
        if (item != collection->items.end()) return std::make_shared<Item>(*item);
    }
    // Reached both for an unknown collection and for a name that it does not list.
    return std::make_shared<Item>(std::string(itemName));
}

bool Collections::IsComplete(int collectionId) const {
    const Collection* collection = GetCollectionById(collectionId);
    // A collection without items is complete when its finished count is 0.
    return collection && GetCompletedItemsCount(collectionId) == std::ssize(collection->items);
}

const Collection* Collections::GetCollectionById(int collectionId) const {
    const auto found = std::ranges::find(collections, collectionId, &Collection::collectionId);
    // Points into the vector, so inserting a collection can leave it dangling.
    return found == collections.end() ? nullptr : &*found;
}

int Collections::GetCollectionSiblingId(int collectionId) const {
    const Collection* collection = GetCollectionById(collectionId);
    return collection ? static_cast<int>(collection - collections.data()) : -1;
}

const Collection* Collections::GetFirstUncompletedCollection() const {
    for (const Collection& collection : collections) {
        if (!IsComplete(collection.collectionId)) return &collection;
    }
    return collections.empty() ? nullptr : &collections.back();
}

void Collections::InsertCollection(Collection collection, int siblingId) {
    InsertClamped(collections, std::move(collection), siblingId);
}

}  // namespace Tessarune::Struct::Yastrel
