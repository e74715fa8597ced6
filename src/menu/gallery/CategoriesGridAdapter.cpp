/*
 * Fills a sideways pager whose pages each hold a grid of picture cells. CreateNewCategory queues
 * pages, UpdateData inserts them and restores the pager's position, and UpdateViewsHolder fills a
 * views holder when its page is bound. State that must outlive a holder, such as the cells, the
 * scroll position and the refresh flag, is kept in the page's CategoryModel, because holders are
 * reused. Community pages differ: their cells are rebuilt from the category's downloaded list at
 * each binding, and a missing list is requested.
 */
#include "menu/gallery/CategoriesGridAdapter.h"

#include "core/GameManager.h"
#include "core/utils/DeviceUtils.h"
#include "menu/MenuSessionData.h"
#include "menu/gallery/PageCells.h"
#include "remote/CommunityImagesLoader.h"

namespace Tessarune::Menu {
namespace {

constexpr float kMiddle = 0.5f;
constexpr float kPageScrollSeconds = 0.7f;
constexpr int kPhoneColumns = 2;
constexpr int kTabletColumns = 3;
constexpr float kRowSpacing = 55;
/// Leaves room for the likes under a published picture.
constexpr float kMyGalleryRowSpacing = 140;

}  // namespace

void CategoriesGridAdapter::CreateNewCategory(int categoryId, std::string categoryName,
                                              std::shared_ptr<Category> categoryData) {
    CategoryModel& page = *_listOfCategories.emplace_back(std::make_shared<CategoryModel>());
    page.categoryId = categoryId;
    page.title = std::move(categoryName);
    page.categoryData = std::move(categoryData);
}

Routine CategoriesGridAdapter::WaitForLoadingDataAndUpdate() {
    co_await EndOfFrame();
    // The exchange empties the queue, so a later UpdateData inserts only the pages queued since.
    Data.InsertItems(0, std::exchange(_listOfCategories, {}));
    co_await InitMainScrollPosition();
}

Routine CategoriesGridAdapter::InitMainScrollPosition() {
    co_await EndOfFrame();
    // The first read clears the flag, so from the second visit on the saved position is used. On a
    // first visit without a main category the pager stays where it is.
    if (!std::exchange(MenuSessionData::firstLaunch, false)) {
        SetNormalizedPosition(MenuSessionData::mainScrollPosition);
        co_return;
    }
    for (int index = 0; index < Data.Count(); ++index) {
        if (!Data[index]->categoryData->main) continue;
        ScrollTo(index, kMiddle, kMiddle);
        break;
    }
}

void CategoriesGridAdapter::SaveMainScrollPosition() {
    MenuSessionData::mainScrollPosition = GetNormalizedPosition();
}

void CategoriesGridAdapter::ScrollToPage(int index) {
    SmoothScrollTo(index, kPageScrollSeconds, kMiddle, kMiddle);
}

CategoriesGridAdapter::Page CategoriesGridAdapter::GetCurrentCategoryModel() const {
    const CategoryVH* views = GetCurrentCategoryVH();
    return views ? Data[views->itemIndex] : nullptr;
}

std::string CategoriesGridAdapter::GetCurrentCategoryXmlTitle() const {
    const Page page = GetCurrentCategoryModel();
    return page ? page->categoryData->categoryTitle : "";
}

void CategoriesGridAdapter::MarkForRefresh(int index) {
    if (index < 0 || index >= Data.Count()) return;
    // The flag lives in the model, so that a page out of view shows the button when it is bound
    // later.
    Data[index]->needShowRefreshButton = true;
    if (CategoryVH* views = GetItemViewsHolderIfVisible(index)) views->SetActiveRefreshButton(true);
}

void CategoriesGridAdapter::OnRefreshButtonClick() {
    for (int index = 0; index < Data.Count(); ++index) {
        // Dropping the cells is what makes Refresh build them anew, as UpdateViewsHolder reuses a
        // list that isn't empty.
        if (std::exchange(Data[index]->needShowRefreshButton, false)) Data[index]->items.clear();
    }
    Refresh();
}

std::unique_ptr<CategoryVH> CategoriesGridAdapter::CreateViewsHolder(int index) {
    auto views = std::make_unique<CategoryVH>();
    views->Init(parameters.itemTemplate, content(), index);
    // Taken from the first holder before any clearance is applied, since ApplyBottomClearance
    // overwrites the value in the holder.
    if (!_templateBottomPadding) _templateBottomPadding = views->CategoryGridAdapter->parameters.padding.bottom;
    views->RefreshButton->onClick.Add(*this, &CategoriesGridAdapter::OnRefreshButtonClick);
    views->DownloadButton->onClick.Add(*this, &CategoriesGridAdapter::OnRefreshCommunityButtonClick);
    SetMaxCellPerGroupParameters(*views);
    return views;
}

void CategoriesGridAdapter::UpdateViewsHolder(CategoryVH& views) {
    const Page& page = Data[views.itemIndex];
    const bool isCommunity = page->categoryData->isCommunity;
    CategoryGridAdapter& grid = *views.CategoryGridAdapter;

    views.root->SetName(page->title);
    // A reused holder still shows the state of its previous page. It is reset before the cells are
    // made, since that step may put up a notice again.
    views.ShowNotice(CategoryVH::Notice::None);
    views.ShowDownloadFailed(false);
    views.ShowRefreshCommunityIcon(0);
    views.SetActiveRefreshButton(page->needShowRefreshButton);
    SetContentSpacing(views);
    ApplyBottomClearance(views);

    if (page->items.empty() || isCommunity) {
        InitItemsForCollection(views, page);
    } else {
        grid.SetItemsAndUpdate(page->items);
    }
    grid.SetNormalizedPosition(page->normalizedScrollPos);
    if (isCommunity) grid.onScrollPositionChanged.Add(*this, &CategoriesGridAdapter::OnCommunityScrollPositionChanged);
}

void CategoriesGridAdapter::OnBeforeRecycleOrDisableViewsHolder(CategoryVH& views) {
    CategoryModel& page = *Data[views.itemIndex];
    page.normalizedScrollPos = views.CategoryGridAdapter->GetNormalizedPosition();
    // The holder may next serve an ordinary page, whose scrolling must not count as a community
    // pull; a pull that was already armed is dropped as well.
    views.CategoryGridAdapter->onScrollPositionChanged.Remove(*this);
    if (page.categoryData->isCommunity) needRefreshCommunity = false;
}

void CategoriesGridAdapter::SetMaxCellPerGroupParameters(CategoryVH& views) {
    views.CategoryGridAdapter->parameters.MaxCellsPerGroup = DeviceUtils::IsTablet() ? kTabletColumns : kPhoneColumns;
}

void CategoriesGridAdapter::SetContentSpacing(CategoryVH& views) const {
    const bool isMyGallery = Data[views.itemIndex]->categoryData->isMyGallery;
    views.CategoryGridAdapter->parameters.ContentSpacing = isMyGallery ? kMyGalleryRowSpacing : kRowSpacing;
    views.CategoryGridAdapter->ScheduleForceRebuildLayout();
}

void CategoriesGridAdapter::SetBottomClearance(float units) {
    _bottomClearance = units;
    for (int place = 0; CategoryVH* views = GetItemViewsHolder(place); ++place) ApplyBottomClearance(*views);
}

void CategoriesGridAdapter::ApplyBottomClearance(CategoryVH& views) const {
    // Starts from the template's value each time, so repeated calls don't add up: 40 in the
    // template and a clearance of 120 give 160, and a later clearance of 0 gives 40 again.
    views.CategoryGridAdapter->parameters.padding.bottom = _templateBottomPadding.value_or(0) + _bottomClearance;
    views.CategoryGridAdapter->ScheduleForceRebuildLayout();
}

void CategoriesGridAdapter::InitItemsForCollection(CategoryVH& views, const Page& page) {
    const Category& category = *page->categoryData;
    if (category.isCommunity) return InitCommunityCollection(views, page);

    const SavedData& progress = GameManager::Instance->itemsData->savedData();
    page->items =
        category.isMyGallery ? PageCells::OfMyGallery(*page, progress) : PageCells::OfCategory(*page, progress);
    views.CategoryGridAdapter->SetItemsAndUpdate(page->items);

    if (page->items.empty()) {
        views.ShowNotice(category.isMyGallery ? CategoryVH::Notice::EmptyGallery : CategoryVH::Notice::EmptyCategory);
    } else if (!category.isMyGallery && category.tabId == MenuSessionData::previousCollection) {
        StartRoutine(SetNormalizedPos(page));
    }
}

Routine CategoriesGridAdapter::SetNormalizedPos(Page page) {
    co_await EndOfFrame();
    const std::shared_ptr<XmlItem> previous = MenuSessionData::previousItem;
    // The page's categoryId serves as its index in the pager here, and picId below as the cell's
    // index in the grid, so both must follow the order of their lists.
    const CategoryVH* views = GetItemViewsHolderIfVisible(page->categoryId);
    if (!previous || !views) co_return;

    for (const ImageCellModelPtr& cell : page->items) {
        if (cell->categoryId != previous->categoryId || cell->picName != previous->itemName) continue;
        views->CategoryGridAdapter->ScrollTo(cell->picId, kMiddle, kMiddle);
        break;
    }
}

void CategoriesGridAdapter::InitCommunityCollection(CategoryVH& views, const Page& page) {
    const Category& category = *page->categoryData;
    page->items.clear();
    if (category.communityImagesData) {
        page->items = CreateCommunityItemsFromUploadedData(*category.communityImagesData, *page);
    }
    views.CategoryGridAdapter->SetItemsAndUpdate(page->items);

    // After a failed request needTryDownloadCommunityDataAgain holds back a new one and the
    // failure is shown instead. Without it, the download callback, which calls this method, would
    // ask the server again after each failure. OnRefreshCommunityButtonClick clears it.
    const bool needsList = !category.communityImagesData && !category.needTryDownloadCommunityDataAgain;
    views.ShowNotice(needsList ? CategoryVH::Notice::Loading : CategoryVH::Notice::None);
    views.ShowDownloadFailed(!needsList && page->items.empty());
    if (needsList) DownloadCommunityPictures(page);
}

void CategoriesGridAdapter::DownloadCommunityPictures(const Page& page) {
    // A page that is bound again or refreshed during a request waits for the one under way; the
    // callback clears the flag on success and failure alike.
    if (std::exchange(page->isDownloading, true)) return;

    // The callback holds its own share of the page, so the model lasts until the answer comes.
    GameManager::Instance->communityImagesLoader->DownloadRandomImages(*this, [this, page](Remote::UploadedData data) {
        page->isDownloading = false;
        if (data.files.empty()) {
            page->categoryData->needTryDownloadCommunityDataAgain = true;
        } else {
            Log::Info("Community items count = {}", data.files.size());
            page->categoryData->communityImagesData = std::make_shared<Remote::UploadedData>(std::move(data));
        }

        // The views that asked may show another page by now.
        if (CategoryVH* views = GetItemViewsHolderIfVisible(page->categoryId)) {
            views->ShowRefreshCommunityIcon(0);
            InitCommunityCollection(*views, page);
        }
    });
}

ImageCellModels CategoriesGridAdapter::CreateCommunityItemsFromUploadedData(const Remote::UploadedData& data,
                                                                            const CategoryModel& page) {
    return PageCells::OfCommunity(page, data, *GameManager::Instance->itemsData);
}

CategoryVH* CategoriesGridAdapter::FindCommunityViews() const {
    for (int place = 0; CategoryVH* views = GetItemViewsHolder(place); ++place) {
        if (Data[views->itemIndex]->categoryData->isCommunity) return views;
    }
    return nullptr;
}

void CategoriesGridAdapter::OnCommunityScrollPositionChanged(double value) {
    CategoryVH* views = FindCommunityViews();
    if (!views) return;
    // At 1 the grid rests at its top, and above 1 it is pulled past it. The excess times the
    // content size gives the pull: 1.125 with a content size of 2000 is 250, which with a limit of
    // 300 fills the icon to about 0.83.
    if (value < 1) return views->ShowRefreshCommunityIcon(0);

    const auto pull = static_cast<float>(std::trunc((value - 1) * views->CategoryGridAdapter->GetContentSize()));
    if (pull < valueNeededToRefreshCommunityCategory && !needRefreshCommunity) {
        views->ShowRefreshCommunityIcon(pull / valueNeededToRefreshCommunityCategory);
    } else if (pull > valueNeededToRefreshCommunityCategory) {
        // Passing the limit only arms the refresh, which fires once the pull is back at 0. On the
        // way back nothing happens in between, and the truncation lets a remainder below one unit
        // count as 0.
        needRefreshCommunity = true;
    } else if (pull == 0) {
        needRefreshCommunity = false;
        OnRefreshCommunityButtonClick();
    }
}

void CategoriesGridAdapter::OnRefreshCommunityButtonClick() {
    CategoryVH* views = FindCommunityViews();
    if (!views) return;

    const Page& page = Data[views->itemIndex];
    // With neither a list nor a failure left, InitCommunityCollection shows the loading notice and
    // asks the server.
    page->categoryData->communityImagesData.reset();
    page->categoryData->needTryDownloadCommunityDataAgain = false;
    InitCommunityCollection(*views, page);
}

}  // namespace Tessarune::Menu
