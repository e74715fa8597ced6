#pragma once

#include "engine/ui/GridAdapter.h"
#include "menu/gallery/ImageCellVH.h"

namespace Tessarune::Menu {

struct MyParams : GridParams {};

/// The grid of picture cells on one page, and what a tap on a cell does. It is recycled with its page's views.
class CategoryGridAdapter : public GridAdapter<MyParams, ImageCellVH> {
public:
    /// Shown when the community page has nothing.
    Handle<SceneObject> noPicturesIcon;

    void SetItemsAndUpdate(const ImageCellModels& items);
    /// In front of the others.
    void AddItemsAndUpdate(const ImageCellModels& items);
    void ClearItemsAndUpdate() { SetItemsAndUpdate({}); }
    void NotifyAdapter();
    void ShowCommunityNotLoaded(bool show) { noPicturesIcon->SetActive(show); }

    void OnViewButtonClick(const ImageCellVH& cell);
    /// Remembers where the menu stands, then opens the picture or the community popup.
    void OnItemClickHandler(const ImageCellModelPtr& model);
    void SavePositions(const ImageCellModel& model);

    static void OnCommunityItemClick(const ImageCellModelPtr& model);
    static void OnFreeItemClick(const ImageCellModel& model);
    static void OnAdsItemClick(const ImageCellModel& model);

protected:
    void OnCellViewsHolderCreated(ImageCellVH& cell) override;
    void UpdateCellViewsHolder(ImageCellVH& cell) override;

private:
    static void OpenPicture(const ImageCellModel& model);

    ImageCellModels _data;
};

}  // namespace Tessarune::Menu
