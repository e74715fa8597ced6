/*
 * Runs one cycle for each opening: the old cells go, a cell for the player's art is made and
 * selected, and the list of others' pictures is requested. The list and an upload can finish in
 * either order, so both look for the player's cell in the strip before they add one. currentItem
 * tells whether the dialog is open, and GameSessionData::imgWasPublished decides, with the kind of
 * the selected cell, which buttons show. PublishImage ties its callbacks to two owners, so that
 * the post is paid and the outcome told even when the dialog has gone.
 */
#include "coloring/finish/FinishCommunityDialog.h"

#include "coloring/ColoringFreeModeManager.h"
#include "coloring/finish/FinishShares.h"
#include "coloring/finish/NoPostsDialog.h"
#include "core/GameManager.h"
#include "core/community/CommunityAddress.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "engine/base/Random.h"
#include "engine/text/Localization.h"
#include "remote/CommunityImagesLoader.h"
#include "remote/ImageUploader.h"
#include "remote/PlayerItems.h"

namespace Tessarune::Coloring {
namespace {

using Common::PlayerItems;
using Remote::UploadedItem;

std::string CurrentPictureId() {
    return CommunityAddress::MakePictureId(GameSessionData::CollectionId, GameSessionData::Item->itemName);
}

/// Takes the place of an earlier publication in the cache, and spares the player's cell a download.
Path CachePlayerImage(const std::string& pictureId, const std::string& png) {
    // Only a publication under the player's known id gets here.
    Path file = Pathes::GetPathToCachedCommunityImage(pictureId, GameSessionData::UserId().value_or("") + ".png");
    // By now the upload has succeeded, so a failed write is only logged and must not turn the
    // publication into a failure. The path is returned either way.
    try {
        Files::Write(file, png);
    } catch (const FileError& error) {
        Log::Warning("The published picture was not cached. {}", error.what());
    }
    return file;
}

}  // namespace

void FinishCommunityDialog::OnCreated() {
    VersionsDialog::OnCreated();
    PlayerItems::OnPostsChanged.Add(*this, &FinishCommunityDialog::OnPostsChanged);
}

void FinishCommunityDialog::OpenDialog(bool withClick) {
    if (withClick) PlayClick();
    ShowDialog();
    // Read once for each opening; both the look of the publish button and the check on its click
    // use this value.
    progress = freeModeCM->Data->GetProgress();
    RefreshItems();
    UpdatePostCounter();
}

void FinishCommunityDialog::BackToPlayerArt() {
    if (!currentItem) return;
    PlayClick();
    SwitchTo(*playerItem);
}

void FinishCommunityDialog::OnScrollValueChanged(Vec2) {
    // An empty strip without a failure means that the list is still loading or has nothing to
    // show, and a pull is ignored. After a failed load the strip may be empty too, but then a pull
    // is the way to try again.
    if (strip->items().empty() && !_hasListFailed) return;
    if (strip->FollowPull()) RefreshItems();
}

void FinishCommunityDialog::RefreshItems() {
    // The order matters: RemoveItems destroys the old player's cell before InitPlayerItem
    // overwrites the handle to it, and the new cell is selected before the list can arrive.
    RemoveItems();
    InitPlayerItem();
    SetPlayerArtToMainImage();
    LoadCommunityImages();
    InitPublishButtonText();
}

void FinishCommunityDialog::RemoveItems() {
    VersionsDialog::RemoveItems();
    // Until it is published, the player's cell hangs from the dialog's own object and not from the
    // strip's container, so it is removed separately. The test covers the first opening, when
    // there is no cell yet.
    if (playerItem) playerItem->object().DestroyNow();
    _hasListFailed = false;
}

void FinishCommunityDialog::InitPlayerItem() {
    playerItem = strip->uploadedItemPref.Instantiate(object(), false);
    playerItem->isPlayerItem = true;
    Select(*playerItem);
}

void FinishCommunityDialog::SetPlayerArtToMainImage() {
    // Uses the texture that the finish screen already shows, so the first view needs no file;
    // UpdateMainImage reads the preview from disk when the player comes back to their art later.
    largePicture->ShowTexture(finishMainImage->texture());
}

void FinishCommunityDialog::InitPublishButtonText() {
    const bool wasPublished = GameManager::Instance->WasImagePublishedBefore(CurrentPictureId());
    publishButtonText->SetText(Translate(wasPublished ? "Dialogs/Community/RePublish" : "Dialogs/Community/Publish"));
}

void FinishCommunityDialog::UpdatePostCounter() {
    // Without the player's settings the count is only the starting one, not theirs.
    postsCounter->SetActive(GameSessionData::UserId().has_value());
    postsText->SetText(std::to_string(PlayerItems::Posts()));
}

void FinishCommunityDialog::UpdateMainImage() {
    if (currentItem->isCommunityItem) {
        largePicture->DownloadMainImageFromCache(*currentItem, kChangeSeconds);
    } else {
        largePicture->DownloadMainImageFromPersistantData(Pathes::GetPathToCurrentPreviewFreeMode(), kChangeSeconds);
    }
}

void FinishCommunityDialog::UpdateViewButtons() {
    // True for somebody else's picture and for the player's own once it is published: both have
    // ratings to show and nothing left to publish.
    const bool isPublic = currentItem->isCommunityItem || GameSessionData::imgWasPublished;
    publishButton->object().SetActive(!isPublic);
    const bool canPublish = progress > progressToPublish && GameSessionData::UserId();
    // The button is dimmed but still takes clicks, since OnPublishButtonClick then explains what
    // is missing.
    publishButton->object().Get<Graphic>()->SetAlpha(canPublish ? 1 : kDimmedAlpha);
    // Needed only while the player's art has no cell in the strip to go back to; after publication
    // it has one.
    backToArtButton->object().SetActive(currentItem->isCommunityItem && !GameSessionData::imgWasPublished);
    likesBadge->SetActive(isPublic);
    likeButton->object().SetActive(isPublic);
    SetAlphaRateButtons(CanRate());
}

void FinishCommunityDialog::LoadCommunityImages() {
    strip->ShowLoading();
    GameManager::Instance->communityImagesLoader->LoadRandomImagesByPictureId(
        CurrentPictureId(), listOwner(), [this](std::optional<Remote::UploadedData> data) {
            data ? CreateCommunityItemsFromData(std::move(*data)) : OnCommunityImagesLoadError();
        });
}

void FinishCommunityDialog::OnCommunityImagesLoadError() {
    _hasListFailed = true;
    // The strip can have a cell despite the error, when an upload finished before the list failed.
    // That cell then stays in view without a notice over it.
    if (strip->items().empty())
        strip->ShowFailed("Dialogs/Community/NotLoadedImages", "Dialogs/Community/CheckInternet");
}

void FinishCommunityDialog::CreateCommunityItemsFromData(Remote::UploadedData data) {
    data.SortFilesBy3(GetRandom());
    for (const Remote::UploadedFile& file : data.files) {
        // An upload can overtake the list, and has then put the player's cell in place already.
        const bool isShown = file.GetFileName(true) == GameSessionData::UserId() && FindPublishedItem();
        if (!isShown) AddItem(file.url, file.GetLikes(), file.GetDislikes());
    }
    // Counts the strip's cells and not the files of the list, because a picture published a moment
    // ago may be in the strip while the list is still empty.
    if (strip->items().empty()) {
        strip->ShowEmpty("Dialogs/SharedImages/NoImages", "Dialogs/Community/BeFirst");
    } else {
        strip->HideNotices();
    }
}

UploadedItem* FinishCommunityDialog::FindPublishedItem() const {
    for (const Handle<UploadedItem>& item : strip->items()) {
        if (item->isPlayerItem) return item.get();
    }
    return nullptr;
}

void FinishCommunityDialog::OnPublishButtonClick() {
    if (!currentItem) return;
    PlayClick();
    if (currentItem->isCommunityItem) return;
    // The checks run from the most basic obstacle to the last one, and the first that applies is
    // the one told. With progress 30 and a threshold of 50, a player who also has no posts left
    // hears about the progress.
    if (!GameSessionData::UserId()) {
        communityNotification->ShowCommunityUnavailable();
    } else if (progress < progressToPublish) {
        communityNotification->ShowNoPublish();
    } else if (PlayerItems::CanReducePosts(1)) {
        PublishImage();
    } else {
        noPostsDialog->ShowDialog();
    }
}

void FinishCommunityDialog::PublishImage() {
    // The toast of an attempt that failed a moment ago would swallow the outcome of this one.
    communityNotification->StopShow();
    const std::optional<std::string> png = Files::TryRead(Pathes::GetPathToCurrentPreviewFreeMode());
    // Returns before SetUploading(true) and before any request, so no post is spent; the outcome
    // is still told, as after a failed upload.
    if (!png) {
        Log::Error("The picture cannot be published: its preview is missing.");
        OnPublishFailed();
        return FinishShares::Tell(FinishOutcome::NotPublished, Handle<FinishCommunityDialog>(this));
    }
    SetUploading(true);
    // The session moves on to the next picture a little before this scene goes.
    const std::string pictureId = CurrentPictureId();
    // Callbacks owned by this dialog touch its cells and buttons and must not outlive it. Those
    // owned by the GameManager take the post and tell the outcome after the scene has gone, so
    // they capture no bare `this`, only a handle that may be empty by then.
    Remote::ImageUploader::Initialize()
        .SetPictureId(GameSessionData::CollectionId, GameSessionData::Item->itemName)
        .SetBytes(*png)
        .SetFieldName("myimage")
        .OnComplete(*this, [this, pictureId, png] { OnPublishSuccess(CachePlayerImage(pictureId, *png)); })
        .OnComplete(*GameManager::Instance, [] { PlayerItems::TryReducePosts(1); })
        .OnComplete(
            *GameManager::Instance,
            [dialog = Handle<FinishCommunityDialog>(this)] { FinishShares::Tell(FinishOutcome::Published, dialog); })
        .OnError(*this, [this] { OnPublishFailed(); })
        .OnError(
            *GameManager::Instance,
            [dialog = Handle<FinishCommunityDialog>(this)] { FinishShares::Tell(FinishOutcome::NotPublished, dialog); })
        .Upload();
}

void FinishCommunityDialog::SetUploading(bool isUploading) {
    publishButton->SetInteractable(!isUploading);
    uploadingNotice->SetActive(isUploading);
}

void FinishCommunityDialog::OnPublishSuccess(const Path& cachedFile) {
    // Set before the test for an open dialog, so that the next opening shows the picture as
    // published, and before the cell is selected, since UpdateViewButtons reads it.
    GameSessionData::imgWasPublished = true;
    SetUploading(false);
    // Without a current item the dialog is closed and there is no strip to update.
    if (!currentItem) return;

    strip->HideNotices();
    InsertPlayerItemToScroll(cachedFile);
}

void FinishCommunityDialog::OnPublishFailed() {
    SetUploading(false);
}

void FinishCommunityDialog::InsertPlayerItemToScroll(const Path& cachedFile) {
    // The list may have brought the player's earlier publication, whose cell is then reused;
    // otherwise the cell of the player's art moves into the strip.
    UploadedItem* previous = FindPublishedItem();
    previous ? UpdatePreviousPlayerItem(*previous) : AddNewPlayerItem(cachedFile);
}

void FinishCommunityDialog::UpdatePreviousPlayerItem(UploadedItem& previous) {
    // The cell keeps its address, and its likes and dislikes start again from 0 for the new
    // picture.
    InitItem(previous, previous.url, 0, 0);
    // If the player's art is in view, the strip's cell simply takes over the selection from it.
    // From somebody else's picture the view has to change as well, which goes through SwitchTo as
    // in BackToPlayerArt.
    currentItem == playerItem ? Select(previous) : SwitchTo(previous);
}

void FinishCommunityDialog::AddNewPlayerItem(const Path& cachedFile) {
    SceneObject& cell = playerItem->object();
    cell.SetParent(*strip->itemsContainer);
    cell.SetAsFirstSibling();
    cell.SetActive(true);
    InitItem(*playerItem, cachedFile, 0, 0);
    // Selects the same cell again, to refresh what depends on the publication. A player who is
    // looking at somebody else's picture stays there.
    Select(*currentItem);
}

}  // namespace Tessarune::Coloring
