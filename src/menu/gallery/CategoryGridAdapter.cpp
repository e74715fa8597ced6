/*
 * Shows one page's pictures as a grid of reused cells and acts on taps. A tap first saves where
 * the player is; then a community picture goes to its dialog, which gets the opening as an action,
 * and any other opens directly, after a rewarded video if its type is Ads.
 */
#include "menu/gallery/CategoryGridAdapter.h"

#include "core/audio/SoundsVibroManager.h"
#include "core/utils/PictureOpener.h"
#include "menu/MenuDialogsManager.h"
#include "menu/MenuSessionData.h"
#include "menu/gallery/CategoriesGridAdapter.h"

namespace Tessarune::Menu {
namespace {

constexpr float kUncoverSeconds = 1.5f;

}  // namespace

void CategoryGridAdapter::SetItemsAndUpdate(const ImageCellModels& items) {
    _data = items;
    NotifyAdapter();
}

void CategoryGridAdapter::AddItemsAndUpdate(const ImageCellModels& items) {
    _data.insert(_data.begin(), items.begin(), items.end());
    NotifyAdapter();
}

void CategoryGridAdapter::NotifyAdapter() {
    ResetItems(static_cast<int>(_data.size()), /*endEdgeStationary=*/false, /*keepVelocity=*/true);
}

void CategoryGridAdapter::OnCellViewsHolderCreated(ImageCellVH& cell) {
    // Bound once per cell view, which may later show other pictures, so the model is looked up by
    // itemIndex at the time of the tap.
    cell.button->onClick.Add(cell, [this, &cell] { OnViewButtonClick(cell); });
}

void CategoryGridAdapter::UpdateCellViewsHolder(ImageCellVH& cell) {
    const ImageCellModelPtr& model = _data.at(cell.itemIndex);
    cell.root->SetName(model->picName);
    // The overlay may have been faded out for an earlier picture, so it covers the cell again
    // until the load ends.
    cell.overlayImage->SetColor(kWhite);
    cell.overlayImage->SetRenderAlpha(1);
    cell.UpdateView(model);
    cell.previewImage->Load(*model, [overlay = cell.overlayImage](bool /*fromCache*/, bool success) {
        // Uncovers the cell after a failed load too. The overlay may be gone by the time the
        // answer comes.
        if (overlay) TweenRenderAlpha(*overlay, 0, kUncoverSeconds);
        if (!success) Log::Error("ImageCell downloading error");
    });
}

void CategoryGridAdapter::OnViewButtonClick(const ImageCellVH& cell) {
    PlayClickSound();
    OnItemClickHandler(_data.at(cell.itemIndex));
}

void CategoryGridAdapter::OnItemClickHandler(const ImageCellModelPtr& model) {
    Log::Info("OnPreviewClick: {} - {} | Tab name = {}", model->categoryName, model->picName, model->tabName);
    // Saved before anything opens, because InitMainScrollPosition and SetNormalizedPos read these
    // values when the menu comes back.
    SavePositions(*model);
    if (model->isCommunity) {
        OnCommunityItemClick(model);
    } else {
        OpenPicture(*model);
    }
}

void CategoryGridAdapter::SavePositions(const ImageCellModel& model) {
    object().GetInParents<CategoriesGridAdapter>()->SaveMainScrollPosition();
    MenuSessionData::previousCollection = model.tabId;
    MenuSessionData::previousItem = model.xmlItem;
}

void CategoryGridAdapter::OnCommunityItemClick(const ImageCellModelPtr& model) {
    if (!MenuDialogsManager::Instance) return Log::Error("MenuDialogsManager instance is NULL");
    // The action runs later, from the dialog, so it holds the model itself and uses nothing of
    // this grid.
    MenuDialogsManager::Instance->OpenCommunityDialog(model, [model] { OpenPicture(*model); });
}

void CategoryGridAdapter::OpenPicture(const ImageCellModel& model) {
    if (model.picType == ItemType::Ads) {
        OnAdsItemClick(model);
    } else {
        OnFreeItemClick(model);
    }
}

void CategoryGridAdapter::OnFreeItemClick(const ImageCellModel& model) {
    PictureOpener::OpenFree({model.categoryId, model.picName}, PictureOpener::Unlock::AtOnce);
}

void CategoryGridAdapter::OnAdsItemClick(const ImageCellModel& model) {
    PictureOpener::OpenAfterRewardedVideo({model.categoryId, model.picName});
}

}  // namespace Tessarune::Menu
