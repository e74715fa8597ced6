/*
 * Shows one picture of the menu together with other versions of it. RefreshItems puts the picture
 * itself first in the strip and selects it, then asks a loader for the rest, which
 * OnLoadingComplete appends when the answer comes. The model given to OpenDialog steers all of
 * this: its two origin flags choose the loader and what the colouring button does, and votes on
 * the primary item are written back to it.
 */
#include "menu/CommunityDialog.h"

#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "platform/Device.h"
#include "remote/CommunityImagesLoader.h"
#include "remote/ImageLiker.h"

namespace Tessarune::Dialogs {
void CommunityDialog::OnCreated() {
    VersionsDialog::OnCreated();
    coloringButton->onClick.Add(*this, &CommunityDialog::OnColoringClick);
}

void CommunityDialog::OpenDialog(Menu::ImageCellModelPtr model, Action onColoringButtonClick) {
    ShowDialog();
    primaryItemModel = std::move(model);
    _onColoringClick = std::move(onColoringButtonClick);
    // An ad picture that has been unlocked shows no badge.
    adBadge->SetActive(!primaryItemModel->isUnlocked && primaryItemModel->picType == ItemType::Ads);
    orsolinBadge->SetActive(primaryItemModel->isOrsolinItem);
    kaviroBadge->SetActive(primaryItemModel->isKaviroItem);
    RefreshItems();
}

void CommunityDialog::OnColoringClick() {
    if (!currentItem) return;
    const AppDataConfig& appData = GameManager::Instance->config.appData;
    // Pictures with either flag open a market page and leave the dialog open; the callback runs
    // only for the others. With both flags set, this one wins.
    if (primaryItemModel->isOrsolinItem) return Platform::GetDevice().opener->Open(appData.OrsolinMarketUrl());
    if (primaryItemModel->isKaviroItem) return Platform::GetDevice().opener->Open(appData.KaviroMarketUrl());
    if (_onColoringClick) _onColoringClick();
    CloseDialog();
}

void CommunityDialog::OnScrollValueChanged(Vec2) {
    // The scroll position itself is not used: the strip decides whether the pull calls for a
    // reload.
    if (strip->FollowPull()) RefreshItems();
}

void CommunityDialog::RefreshItems() {
    // A reload starts from an empty strip, or the primary item would be there twice. An item must
    // be selected before the two calls at the end, since both read currentItem.
    RemoveItems();
    Remote::UploadedItem& item = AddItem(primaryItemModel->picUrl, primaryItemModel->likes, primaryItemModel->dislikes);
    item.isPrimaryItem = true;
    Select(item);
    UpdateMainImage();
    LoadVersions();
}

void CommunityDialog::LoadVersions() {
    strip->ShowLoading();
    Remote::CommunityImagesLoader& loader = *GameManager::Instance->communityImagesLoader;
    const std::string pictureId = currentItem->GetPictureId();
    const auto onLoaded = [this](std::optional<Remote::UploadedData> data) { OnLoadingComplete(std::move(data)); };
    if (primaryItemModel->isOrsolinItem) {
        loader.LoadRandomImagesOrsolinById(pictureId, listOwner(), onLoaded);
    } else if (primaryItemModel->isKaviroItem) {
        loader.LoadRandomImagesKaviroById(pictureId, listOwner(), onLoaded);
    } else {
        loader.LoadRandomImagesByPictureId(pictureId, listOwner(), onLoaded);
    }
}

void CommunityDialog::OnLoadingComplete(std::optional<Remote::UploadedData> data) {
    // The answer may come after the dialog was hidden, and is then dropped. No data means that
    // loading failed, while an empty list is a valid answer that ends in the "no others" notice.
    if (!object().IsActiveInScene()) return;
    if (!data) return strip->ShowFailed("Dialogs/Community/NotLoadedImages", "Dialogs/Community/CheckInternet");
    if (data->files.empty()) Log::Warning("Loaded files count is 0.");

    data->SortFilesBy3(GetRandom());
    const std::string primaryPublisher = primaryItemModel->GetCommunityFileName(true);
    for (const Remote::UploadedFile& file : data->files) {
        // The primary picture may be among the loaded files; it is skipped because the strip
        // already shows it.
        if (file.GetFileName(true) != primaryPublisher) AddItem(file.url, file.GetLikes(), file.GetDislikes());
    }
    // The primary item counts as one. Three files including the primary's own make 3 items and
    // hide the notices; that file alone leaves 1 and shows the empty notice.
    if (strip->items().size() > 1) {
        strip->HideNotices();
    } else {
        strip->ShowEmpty("Dialogs/Community/NoOthers", "Dialogs/Community/ComeBack");
    }
}

void CommunityDialog::UpdateMainImage() {
    largePicture->DownloadMainImageFromCache(*currentItem, 0);
}

void CommunityDialog::UpdateViewButtons() {
    SetAlphaRateButtons(CanRate());
}

RatedImage CommunityDialog::CurrentPicture() const {
    RatedImage picture = VersionsDialog::CurrentPicture();
    picture.isOrsolinImage = primaryItemModel->isOrsolinItem;
    picture.isKaviroImage = primaryItemModel->isKaviroItem;
    return picture;
}

void CommunityDialog::OnVote(Remote::ImageLiker& liker) {
    if (currentItem->isPrimaryItem) {
        // The menu's cell keeps the count after the dialog has gone, so it must be put back on its own.
        const Remote::LikeCounts before{primaryItemModel->likes, primaryItemModel->dislikes};
        primaryItemModel->likes = currentItem->likes;
        primaryItemModel->dislikes = currentItem->dislikes;
        // Holds the model itself rather than reading primaryItemModel later, which may by then be
        // another picture's. If the model had 10 likes and the item now has 11, an error sets the
        // model back to 10.
        liker.OnError(*this, [model = primaryItemModel, before](const std::string&) {
            model->likes = before.likes;
            model->dislikes = before.dislikes;
        });
    }
    // Locked until the answer, so that the button cannot send a second vote meanwhile; success and
    // failure both release it.
    likeButton->SetInteractable(false);
    const auto release = [this](const std::string&) { likeButton->SetInteractable(true); };
    liker.OnSuccess(*this, release).OnError(*this, release);
}

}  // namespace Tessarune::Dialogs
