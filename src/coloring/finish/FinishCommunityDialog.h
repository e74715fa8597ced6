#pragma once

#include "remote/VersionsDialog.h"

namespace Tessarune::Dialogs {
class NoPostsDialog;
}

namespace Tessarune::Coloring {

class ColoringFreeModeManager;

/// The finish screen's publication dialog: it publishes the player's picture, and shows what others made of the same
/// one. It lives with the colouring scene; an upload outlives both, and costs its post whenever it succeeds.
class FinishCommunityDialog : public Remote::VersionsDialog {
public:
    /// The finish screen's big picture.
    Handle<UiImage> finishMainImage;
    Handle<ColoringFreeModeManager> freeModeCM;
    Handle<Dialogs::NoPostsDialog> noPostsDialog;
    /// Holds `likesText`.
    Handle<SceneObject> likesBadge;
    Handle<Label> publishButtonText;
    Handle<SceneObject> postsCounter;
    Handle<Label> postsText;
    Handle<Button> publishButton;
    Handle<Button> backToArtButton;
    /// Shown while an upload runs.
    Handle<SceneObject> uploadingNotice;
    /// Percent.
    int progressToPublish = 50;

    FinishCommunityDialog() : VersionsDialog("finish_coloring") {}

    void OnCreated() override;

    void OpenDialog(bool withClick);
    void BackToPlayerArt();
    void OnPublishButtonClick();
    /// Whether the result of an upload would show here: the dialog is open.
    bool ShowsUploadResults() const { return static_cast<bool>(currentItem); }
    void OnPostsChanged(int /*posts*/) { UpdatePostCounter(); }

    void OnScrollValueChanged(Vec2 position) override;
    void RefreshItems() override;

private:
    void RemoveItems() override;
    void InitPlayerItem();
    void SetPlayerArtToMainImage();
    void InitPublishButtonText();
    void UpdatePostCounter();
    void UpdateMainImage() override;
    void UpdateViewButtons() override;

    void LoadCommunityImages();
    void OnCommunityImagesLoadError();
    void CreateCommunityItemsFromData(Remote::UploadedData data);
    /// The strip's cell of the player's publication, or null.
    Remote::UploadedItem* FindPublishedItem() const;

    void PublishImage();
    void SetUploading(bool isUploading);
    void OnPublishSuccess(const Path& cachedFile);
    void OnPublishFailed();
    void InsertPlayerItemToScroll(const Path& cachedFile);
    void UpdatePreviousPlayerItem(Remote::UploadedItem& previous);
    void AddNewPlayerItem(const Path& cachedFile);

    /// Stands for the player's art. It joins the strip when that is published.
    Handle<Remote::UploadedItem> playerItem;
    int progress = 0;
    bool _hasListFailed = false;
};

}  // namespace Tessarune::Coloring
