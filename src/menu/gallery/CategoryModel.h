#pragma once

#include "core/catalogue/Category.h"
#include "menu/gallery/ImageCellModel.h"

namespace Tessarune::Menu {

/// The title that makes a category the community's.
inline constexpr std::string_view kCommunityTitle = "community";

/// One page of the pager, for one visit to the menu.
struct CategoryModel {
    std::shared_ptr<Category> categoryData;
    /// Empty until the page is first shown.
    ImageCellModels items;
    /// The page's index, not the category's id in the catalogue.
    int categoryId = 0;
    std::string title;
    /// Where its grid stood when it left the view; 1 is the top.
    double normalizedScrollPos = 1;
    bool needShowRefreshButton = false;
    /// The community page waits for its list.
    bool isDownloading = false;
};

}  // namespace Tessarune::Menu
