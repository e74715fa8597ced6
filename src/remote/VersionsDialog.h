#pragma once

#include "core/community/CommunityRecords.h"
#include "core/dialogs/DialogManager.h"
#include "remote/CommunityImageNotification.h"
#include "remote/ImageLiker.h"
#include "remote/LargePicture.h"
#include "remote/UploadedData.h"
#include "remote/VersionsStrip.h"

namespace Tessarune::Remote {

/// The base of the two dialogs that show published versions of one picture: one of them large, with its likes, and the
/// others in a strip. It keeps nothing between showings.
class VersionsDialog : public Dialogs::DialogManager {
public:
    Handle<LargePicture> largePicture;
    Handle<VersionsStrip> strip;
    Handle<Common::CommunityImageNotification> communityNotification;
    Handle<Label> likesText;
    Handle<Button> likeButton;
    /// Dims the like button.
    Handle<CanvasGroup> likeButtonGroup;

    void OnCreated() override;
    void CloseDialog() override;

    void OnItemClick(UploadedItem& item);
    /// Counts the vote at once and sends it, unless the picture is the player's own or has had the player's vote. A
    /// vote that fails is taken back, and may be given again.
    void RateImage(bool isLike);
    void LikeImage() { RateImage(true); }
    void DislikeImage() { RateImage(false); }

    virtual void OnScrollValueChanged(Vec2 position) = 0;
    /// Starts over with a new list.
    virtual void RefreshItems() = 0;

protected:
    static constexpr float kChangeSeconds = 0.25f;
    /// Of a button whose tap only explains why it does nothing.
    static constexpr float kDimmedAlpha = 0.35f;

    /// `place` tells the cells which dialog they are in.
    explicit VersionsDialog(std::string place) : _place(std::move(place)) {}

    /// Removes every cell, and drops the list reply that is still to come.
    virtual void RemoveItems();
    /// The owner for a list request.
    const Owner& listOwner() const { return *_listOwner; }
    UploadedItem& AddItem(const std::string& url, int likes, int dislikes);
    /// Makes the cell a community one and starts its load.
    void InitItem(UploadedItem& item, const std::string& url, int likes, int dislikes);

    /// Makes it the current one, and brings its likes and the buttons up to date.
    void Select(UploadedItem& item);
    /// Selects it and shows it large.
    void SwitchTo(UploadedItem& item);
    virtual void UpdateMainImage() = 0;
    virtual void UpdateViewButtons() = 0;
    void UpdateRating();

    /// The current picture, as the record of votes names it.
    virtual RatedImage CurrentPicture() const;
    bool CanRate() const;
    void SetAlphaRateButtons(bool canRate) { likeButtonGroup->SetAlpha(canRate ? 1 : kDimmedAlpha); }
    /// Just before the vote is sent.
    virtual void OnVote(ImageLiker& /*liker*/) {}
    /// Puts the cell's counts back as they were before the vote.
    void OnVoteFailed(const Handle<UploadedItem>& cell, LikeCounts before);

    /// Empty while the dialog is closed or closing.
    Handle<UploadedItem> currentItem;

private:
    std::string _place;
    std::unique_ptr<Owner> _listOwner = std::make_unique<Owner>();
};

}  // namespace Tessarune::Remote
