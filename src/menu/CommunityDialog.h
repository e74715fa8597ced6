#pragma once

#include "menu/gallery/ImageCellModel.h"
#include "remote/VersionsDialog.h"

namespace Tessarune::Dialogs {

/// The menu's popup for a community picture: the player can look through its other versions, like them, and go on to
/// colour the picture. It lives with the menu scene.
class CommunityDialog : public Remote::VersionsDialog {
public:
    Handle<Button> coloringButton;
    /// The picture needs a rewarded video.
    Handle<SceneObject> adBadge;
    /// It belongs to a sibling app.
    Handle<SceneObject> orsolinBadge;
    Handle<SceneObject> kaviroBadge;

    CommunityDialog() : VersionsDialog("menu_popup") {}

    void OnCreated() override;

    void OpenDialog(Menu::ImageCellModelPtr model, Action onColoringButtonClick);
    /// A sibling app's picture leads to that app's store page, and the dialog stays.
    void OnColoringClick();

    void OnScrollValueChanged(Vec2 position) override;
    void RefreshItems() override;
    /// Nothing stands for a failed request.
    void OnLoadingComplete(std::optional<Remote::UploadedData> data);

private:
    void LoadVersions();
    void UpdateMainImage() override;
    void UpdateViewButtons() override;
    RatedImage CurrentPicture() const override;
    void OnVote(Remote::ImageLiker& liker) override;

    Menu::ImageCellModelPtr primaryItemModel;
    Action _onColoringClick;
};

}  // namespace Tessarune::Dialogs
