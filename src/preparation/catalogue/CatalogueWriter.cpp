/*
 * Merges one edited entry into the catalogue in memory and then writes the whole catalogue out.
 * Both formats find or create the item first and then copy the same five fields into it, so tags,
 * names and other data of a listed picture survive.
 */
#include "preparation/catalogue/CatalogueWriter.h"

#include <cctype>
#include <tuple>

#include "core/catalogue/Categories.h"
#include "core/catalogue/XMLOp.h"
#include "engine/base/Log.h"
#include "preparation/catalogue/Collections.h"

namespace Tessarune::Preparation::CatalogueWriter {

using namespace Struct::Yastrel;

namespace {

/// What the tool edits of a picture that is already listed.
template <class AnItem>
auto Edits(AnItem& item) {
    // Returns references, so one list serves both comparing and assigning. A field added here is
    // both checked by IsEdited and copied by TakeEdits.
    return std::tie(item.offset, item.backColorStr, item.backIsImage, item.rasterBack, item.rasterFront);
}

void TakeEdits(const Item& entry, Item& item) {
    Edits(item) = Edits(entry);
}

std::string Capitalized(std::string name) {
    // The cast is needed because toupper is undefined for negative char values. Only the first
    // byte changes: "sea life" becomes "Sea life".
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace

bool IsEdited(const Item& listed, const Item& entry) {
    return Edits(listed) != Edits(entry);
}

void SaveAsXml(Items* catalogue, const LibraryItem& entry, const Path& path) {
    auto* categories = dynamic_cast<Categories*>(catalogue);
    if (!categories) return Log::Error("ItemsData is not Categories");

    XmlItems& items = categories->structure.items;
    const auto listed = std::ranges::find_if(items, [&](const auto& item) {
        // The name alone is not enough, since another category may hold a picture of the same
        // name.
        return item->itemName == entry.itemName && item->categoryId == entry.collectionId;
    });
    if (listed == items.end()) {
        auto item = std::make_shared<XmlItem>(entry.itemName);
        item->categoryId = entry.collectionId;
        item->tags = {{"all"}, {entry.collectionName}};
        items.insert(items.begin(), std::move(item));
    } else {
        // Moves the listed item to the front and keeps the order of the rest: with C listed, A B C
        // D becomes C A B D.
        std::rotate(items.begin(), listed, listed + 1);
    }
    // Both branches leave the picture at the front.
    TakeEdits(entry, *items.front());
    categories->allItems = items;
    XMLOp::Serialize(categories->structure, path);
}

void SaveAsJson(Items* catalogue, const LibraryItem& entry, const Path& path) {
    auto* root = dynamic_cast<Collections*>(catalogue);
    if (!root) return Log::Error("ItemsData is not Collections");

    if (!root->GetCollectionById(entry.collectionId)) {
        root->collections.emplace_back(entry.collectionId, Capitalized(entry.collectionName));
    }
    // Looked up only after a missing collection was added, as growing the list could invalidate an
    // earlier reference.
    Collection& collection = root->collections[root->GetCollectionSiblingId(entry.collectionId)];
    if (!collection.HasItem(entry.itemName))
        collection.items.emplace_back(entry.itemName).categoryId = entry.categoryId;
    TakeEdits(entry, *std::ranges::find(collection.items, entry.itemName, &Item::itemName));
    Files::Write(path, root->ToJson());
}

}  // namespace Tessarune::Preparation::CatalogueWriter
