#pragma once

#include <map>

#include "core/catalogue/Category.h"
#include "core/catalogue/Tags.h"
#include "core/progress/Items.h"

namespace Tessarune {

/// The catalogue with the player's progress. Every load makes a new one: an old one stays readable for whoever holds
/// it, but progress must be read and changed through the root object's current one.
class Categories : public Items {
public:
    /// In tab order.
    std::vector<std::shared_ptr<Category>> categories;
    /// In file order.
    XmlItems allItems;
    /// From a category's title to its tab.
    std::map<std::string, int, std::less<>> CategoriesDictionary;
    Data::Data structure;
    Tags::Tags structureTags;

    Categories() = default;
    /// Lists each picture in its categories, in order. One whose name is unsafe as a path is left out with a warning.
    Categories(Tags::Tags tags, Data::Data data);

    int GetCompletedCollectionsCount() const override { return 0; }
    /// Empty for an unknown id.
    std::string GetCollectionName(int categoryId) const override;
    /// Never null: a picture that the catalogue lacks is a new item that carries only the name.
    std::shared_ptr<Item> FindItem(int categoryId, std::string_view name) const override;

    /// The picture "CATEGORY/NAME", where CATEGORY is the id or the title of a category that has it; or null.
    std::shared_ptr<XmlItem> FindByAddress(std::string_view address) const;

private:
    void AddCategories();
    void AddPictures();
};

}  // namespace Tessarune
