/*
 * Binds a cell to a picture and works out its badges from the model, the record of publications
 * and the user's id. UpdateView stores the model before it sets the icons, because a late reply
 * about likes is checked against myModel. The likes appear first as last stored on the device and
 * are then replaced by the server's count.
 */
#include "menu/gallery/ImageCellVH.h"

#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "engine/storage/KeyValueStore.h"
#include "remote/CommunityImagesLoader.h"

namespace Tessarune::Menu {

void ImageCellVH::CollectViews() {
    ViewsHolder::CollectViews();
    Collect("Mask/Preview", previewImage);
    Collect("Mask/OverlayImage", overlayImage);
    Collect("Mask/Preview", button);
    Collect("AdIcon", adIcon);
    Collect("NewIcon", newIcon);
    Collect("YourArtIcon", yourArtIcon);
    Collect("Likes", likes);
    Collect("Likes/Text", likesText);
    Collect("Published", published);
    Collect("NewLikesPointer", newLikesPointer);
}

void ImageCellVH::UpdateView(ImageCellModelPtr model) {
    myModel = std::move(model);
    SetIcons(*myModel);
}

void ImageCellVH::SetIcons(const ImageCellModel& model) {
    // A recycled cell may still show the pointer of its previous picture; only a reply with more
    // likes brings it back.
    ShowNewLikes(false);
    adIcon->object().SetActive(model.picType == ItemType::Ads && !model.galleryPic && !model.isCommunity);

    // The record of publications is asked only for pictures on the player's own gallery page.
    const bool isPublished =
        model.galleryPic && GameManager::Instance->WasImagePublishedBefore(model.categoryId, model.picName);
    published->object().SetActive(isPublished);
    likes->object().SetActive(isPublished);
    if (isPublished) LoadLikes(model);

    newIcon->object().SetActive(model.isNew && !model.isUnlocked);
    // Without a user id the comparison is false for every file name, so no cell gets the badge.
    yourArtIcon->object().SetActive(model.isCommunity && model.GetCommunityFileName(true) == GameSessionData::UserId());
}

void ImageCellVH::ShowNewLikes(bool show) {
    if (newLikesPointer) newLikesPointer->object().SetActive(show);
}

// With 5 likes stored and a reply of 8, the label goes from 5 to 8, the pointer shows and 8 is
// stored, so the same 8 raises no pointer next time. A reply of 3 changes the label but leaves 5
// in the store.
void ImageCellVH::LoadLikes(const ImageCellModel& model) {
    const std::string pictureId = model.GetPictureId();
    const std::string likesKey = model.picName + "LikesCount";
    const int storedLikes = GetStore().GetInt(likesKey);
    likesText->SetText(std::to_string(storedLikes));

    const auto onLoaded = [=, this](const Remote::UploadedData& reply) {
        // The reply may come after the cell was recycled or bound to another picture, so the id
        // captured at the request is compared with that of the current model.
        const bool isStillShown = itemIndex != kNoItem && myModel->galleryPic && myModel->GetPictureId() == pictureId;
        if (reply.files.empty() || !isStillShown) return;

        const int onlineLikes = reply.files.front().GetLikes();
        likesText->SetText(std::to_string(onlineLikes));
        ShowNewLikes(onlineLikes > storedLikes);
        if (onlineLikes > storedLikes) GetStore().SetInt(likesKey, onlineLikes);
    };
    const std::optional<std::string> userId = GameSessionData::UserId();
    // Without a user id nothing is requested and the label keeps the stored count.
    if (!userId) return;
    GameManager::Instance->communityImagesLoader->DownloadSingleImage(pictureId, *userId, *likesText, onLoaded, [] {});
}

}  // namespace Tessarune::Menu
