/*
 * Builds the gallery from the two parsed files and answers lookups in it. The constructor works in
 * a fixed order: tabs first, then the removal of pictures with unsafe names, then the spreading of
 * the remaining pictures over the tabs. The tabs and the full list share the same picture objects,
 * so a change made through one is seen through the other. Lookups are linear scans that return the
 * first match.
 */
#include "core/catalogue/Categories.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"

namespace Tessarune {
namespace {

/// Nothing for a picture that is listed only because it is offline, which puts it before every number.
std::optional<int> OrderIn(const Category& category, const XmlItem& item) {
    const auto tag = std::ranges::find(item.tags, category.categoryTitle, &Data::Tag::name);
    return tag == item.tags.end() ? std::nullopt : std::optional(tag->order);
}

bool HasUnsafeName(const std::shared_ptr<XmlItem>& item) {
    if (Files::IsSafeName(item->itemName)) return false;
    Log::Warning("Skipped the picture \"{}\": its name is unsafe as a file name.", item->itemName);
    return true;
}

}  // namespace

Categories::Categories(Tags::Tags tags, Data::Data data) : structure(std::move(data)), structureTags(std::move(tags)) {
    Log::Info("DeserializationTags: Categories count - {}", structureTags.tags.size());
    AddCategories();
    Log::Info("DeserializationData: Items count - {}", structure.items.size());
    // This must come before AddPictures, which copies the list: a picture dropped here reaches
    // neither allItems nor a tab.
    std::erase_if(structure.items, HasUnsafeName);
    AddPictures();
}

void Categories::AddCategories() {
    for (const Tags::Tag& tag : structureTags.tags) {
        // The tab number is also the index into categories, and AddPictures relies on that, so the
        // vector must keep this order.
        const int tabId = static_cast<int>(categories.size());
        CategoriesDictionary.emplace(tag.title, tabId);
        categories.push_back(std::make_shared<Category>(Category{.categoryId = tag.categoryId,
                                                                 .categoryTitle = tag.title,
                                                                 .tabId = tabId,
                                                                 .main = tag.main,
                                                                 .isMyGallery = tag.title == "my",
                                                                 .isCommunity = tag.title == "community",
                                                                 .isOffline = tag.title == "offline"}));
    }
}

void Categories::AddPictures() {
    allItems = structure.items;
    const auto offline = std::ranges::find_if(categories, &Category::isOffline);
    for (const auto& item : allItems) {
        for (const Data::Tag& tag : item->tags) {
            const auto tab = CategoriesDictionary.find(tag.name);
            // A tag that names no known category is skipped, so a picture may end up in no tab and
            // still be in allItems.
            if (tab != CategoriesDictionary.end()) categories[tab->second]->items.push_back(item);
        }
        if (item->isOffline && offline != categories.end()) (*offline)->items.push_back(item);
    }
    for (const auto& category : categories) {
        // The sort is stable, so equal orders keep file order: A, B and C with orders 2, 1 and 2
        // become B, A, C.
        std::ranges::stable_sort(category->items, {}, [&](const auto& item) { return OrderIn(*category, *item); });
    }
}

std::string Categories::GetCollectionName(int categoryId) const {
    const auto category = std::ranges::find(categories, categoryId, &Category::categoryId);
    return category == categories.end() ? "" : (*category)->categoryTitle;
}

std::shared_ptr<Item> Categories::FindItem(int categoryId, std::string_view name) const {
    for (const auto& item : allItems) {
        if (item->categoryId == categoryId && item->itemName == name) return item;
    }
    return std::make_shared<Item>(std::string(name));
}

std::shared_ptr<XmlItem> Categories::FindByAddress(std::string_view address) const {
    const std::vector<std::string_view> pieces = Split(address, '/');
    if (pieces.size() != 2) return nullptr;
    const std::string_view title = pieces[0];
    const std::string_view name = pieces[1];
    // Empty when the title is not a number. An empty optional equals no int, so the loop over
    // allItems then finds nothing and the tabs are matched by title only.
    const std::optional<int> id = ParseInt(title);

    for (const auto& item : allItems) {
        if (item->categoryId == id && item->itemName == name) return item;
    }
    // A tab can list pictures whose own category id is different, so the tabs are searched too.
    // The picture's own category is tried first and wins.
    for (const auto& category : categories) {
        if (category->categoryId != id && category->categoryTitle != title) continue;
        const auto item = std::ranges::find(category->items, name, &XmlItem::itemName);
        if (item != category->items.end()) return *item;
    }
    return nullptr;
}

}  // namespace Tessarune
