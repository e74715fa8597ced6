/*
 * Runs the common part of the versions dialogs around one selected cell, currentItem. Tapping
 * another cell selects it and refreshes the large picture, the likes and the buttons. A vote
 * changes the cell's count before the server answers and is undone if the request fails.
 * RemoveItems cuts the ties to the old list, and closing begins with it.
 */
#include "remote/VersionsDialog.h"

#include <limits>

#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "engine/base/Screen.h"
#include "remote/ImageLiker.h"

namespace Tessarune::Remote {
void VersionsDialog::OnCreated() {
    DialogManager::OnCreated();
    likeButton->onClick.Add(*this, &VersionsDialog::LikeImage);
    strip->retryButton->onClick.Add(*this, [this] {
        if (!currentItem) return;
        PlayClick();
        RefreshItems();
    });
    strip->contentScroll->onValueChanged.Add(*this, [this](Vec2 position) {
        if (currentItem) OnScrollValueChanged(position);
    });
}

void VersionsDialog::CloseDialog() {
    RemoveItems();
    SetAlphaRateButtons(false);
    likesText->SetText("");
    communityNotification->StopShow();
    DialogManager::CloseDialog();
}

void VersionsDialog::OnItemClick(UploadedItem& item) {
    PlayClick();
    if (currentItem != &item) SwitchTo(item);
}

void VersionsDialog::RateImage(bool isLike) {
    if (!currentItem) return;
    PlayClick();
    // Each refusal has its own message. CanRate repeats the first two conditions, so when it fails
    // here the vote was already given or is still under way.
    if (!GameSessionData::UserId()) return communityNotification->ShowCommunityUnavailable();
    if (currentItem->isPlayerItem) return communityNotification->ShowCantLikeYourArt();
    if (!CanRate()) return communityNotification->ShowAlreadyRate();

    const LikeCounts before{currentItem->likes, currentItem->dislikes};
    int& count = isLike ? currentItem->likes : currentItem->dislikes;
    // At the largest int the count stays put, as one more would overflow. A failure therefore
    // restores the saved copy instead of subtracting one.
    if (count < std::numeric_limits<int>::max()) ++count;

    const RatedImage picture = CurrentPicture();
    ImageLiker& liker = ImageLiker::Initialize()
                            .SetPictureId(picture.pictureId)
                            .SetFileName(picture.fileName)
                            .SetIsOrsolinImage(picture.isOrsolinImage)
                            .SetIsKaviroImage(picture.isKaviroImage);
    OnVote(liker);
    // The voted cell is captured because another may be current when the error arrives. With 7
    // likes the label shows 8 at once, and 7 again after a failure.
    liker.OnError(*this, [this, cell = currentItem, before](const std::string&) { OnVoteFailed(cell, before); });
    liker.Rate(isLike);

    SetAlphaRateButtons(false);
    UpdateRating();
    communityNotification->ShowRateNotif(isLike);
}

void VersionsDialog::OnVoteFailed(const Handle<UploadedItem>& cell, LikeCounts before) {
    // A cell that has gone with a refresh or a close takes its count with it.
    if (!cell) return;
    cell->likes = before.likes;
    cell->dislikes = before.dislikes;
    // The counts are restored in any case, but the notice, the label and the button now belong to
    // another cell.
    if (currentItem != cell) return;
    communityNotification->StopShow();
    UpdateRating();
    SetAlphaRateButtons(CanRate());
}

void VersionsDialog::RemoveItems() {
    // Destroying the old owner is what detaches a pending list request; the new one serves the
    // next request.
    _listOwner = std::make_unique<Owner>();
    // Cleared before the strip is emptied, so that scroll events raised while its position is
    // reset are ignored by the handler from OnCreated.
    currentItem = nullptr;
    strip->RemoveItems();
}

UploadedItem& VersionsDialog::AddItem(const std::string& url, int likes, int dislikes) {
    UploadedItem& item = strip->uploadedItemPref.Instantiate(*strip->itemsContainer);
    InitItem(item, url, likes, dislikes);
    return item;
}

void VersionsDialog::InitItem(UploadedItem& item, const std::string& url, int likes, int dislikes) {
    // Must come before Init, which starts the load and would otherwise treat the address as a
    // local file.
    item.isCommunityItem = true;
    item.Init(url, likes, dislikes, _place, Bind([this](UploadedItem& clicked) { OnItemClick(clicked); }));
    const std::string publisher = item.GetFileName(true);
    item.object().SetName(publisher);
    // A missing user id compares unequal to any name, so then no cell counts as the player's own.
    item.isPlayerItem = publisher == GameSessionData::UserId();
    item.SetYourArtBadge(item.isPlayerItem);
}

void VersionsDialog::Select(UploadedItem& item) {
    if (currentItem) currentItem->selectionFrame->SetActive(false);
    currentItem = item;
    item.selectionFrame->SetActive(true);
    UpdateViewButtons();
    UpdateRating();
}

void VersionsDialog::SwitchTo(UploadedItem& item) {
    communityNotification->StopShow();
    Select(item);
    UpdateMainImage();
}

void VersionsDialog::UpdateRating() {
    // A negative count is shown as 0, while the cell keeps its value.
    likesText->SetText(std::to_string(std::max(currentItem->likes, 0)));
}

// Like UpdateRating and CanRate, this reads currentItem without a check, so a cell must be
// selected first.
RatedImage VersionsDialog::CurrentPicture() const {
    return {currentItem->GetPictureId(), currentItem->GetFileName(true)};
}

bool VersionsDialog::CanRate() const {
    const RatedImage picture = CurrentPicture();
    return GameSessionData::UserId() && !currentItem->isPlayerItem && !ImageLiker::IsVoteUnderWay(picture) &&
           !GameManager::Instance->WasCommunityImageRatedBefore(picture.pictureId, picture.fileName,
                                                                picture.isOrsolinImage, picture.isKaviroImage);
}

}  // namespace Tessarune::Remote
