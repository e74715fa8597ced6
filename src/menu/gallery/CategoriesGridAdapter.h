#pragma once

#include "engine/ui/ListAdapter.h"
#include "menu/gallery/CategoryModel.h"
#include "menu/gallery/CategoryVH.h"

namespace Tessarune::Remote {
struct UploadedData;
}

namespace Tessarune::Menu {

struct CategoriesGridParams : ListParams {};

/// The gallery: a sideways pager with a grid of pictures for each category. A page's cells are made when it first
/// comes into view, and it keeps them and its position for the rest of the visit.
class CategoriesGridAdapter : public ListAdapter<CategoriesGridParams, CategoryVH> {
public:
    using Page = std::shared_ptr<CategoryModel>;

    ModelList<Page> Data{*this, /*keepVelocity=*/true};
    /// A longer pull on the community page, in canvas units, fetches other pictures when it is let go.
    float valueNeededToRefreshCommunityCategory = 300;

    /// The page waits for UpdateData.
    void CreateNewCategory(int categoryId, std::string categoryName, std::shared_ptr<Category> categoryData);
    void UpdateData() { StartRoutine(WaitForLoadingDataAndUpdate()); }
    Routine WaitForLoadingDataAndUpdate();
    /// The main category at the first visit; afterwards, where the player left.
    Routine InitMainScrollPosition();
    void SaveMainScrollPosition();
    void ScrollToPage(int index);

    // Of the first page in view; null or empty when there is none.
    CategoryVH* GetCurrentCategoryVH() const { return GetItemViewsHolder(0); }
    Page GetCurrentCategoryModel() const;
    std::string GetCurrentCategoryXmlTitle() const;

    /// Offers a refresh on a page that has received new pictures.
    void MarkForRefresh(int index);
    void OnRefreshButtonClick();

    void InitItemsForCollection(CategoryVH& views, const Page& page);
    static void SetMaxCellPerGroupParameters(CategoryVH& views);
    void SetContentSpacing(CategoryVH& views) const;
    /// Canvas units that every page keeps free after its last row, for what covers the pager's bottom.
    void SetBottomClearance(float units);

    // The community page

    /// Shows the list that the category holds, or its failure; with neither, it asks the server.
    void InitCommunityCollection(CategoryVH& views, const Page& page);
    static ImageCellModels CreateCommunityItemsFromUploadedData(const Remote::UploadedData& data,
                                                                const CategoryModel& page);
    void OnCommunityScrollPositionChanged(double value);
    void OnRefreshCommunityButtonClick();

protected:
    std::unique_ptr<CategoryVH> CreateViewsHolder(int index) override;
    void UpdateViewsHolder(CategoryVH& views) override;
    void OnBeforeRecycleOrDisableViewsHolder(CategoryVH& views) override;

private:
    /// Brings the picture that was opened last back into view.
    Routine SetNormalizedPos(Page page);
    void ApplyBottomClearance(CategoryVH& views) const;
    void DownloadCommunityPictures(const Page& page);
    CategoryVH* FindCommunityViews() const;

    std::vector<Page> _listOfCategories;
    bool needRefreshCommunity = false;
    float _bottomClearance = 0;
    /// The page template's own room after the last row.
    std::optional<float> _templateBottomPadding;
};

}  // namespace Tessarune::Menu
