#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ViewsHolder.h"
#include "menu/gallery/RemoteImageBehaviour.h"

namespace Tessarune::Menu {

/// The views of one picture cell, and the rules of its badges. Its grid binds it to one model after another.
class ImageCellVH : public ViewsHolder {
public:
    Handle<RemoteImageBehaviour> previewImage;
    Handle<UiImage> overlayImage;
    Handle<Button> button;
    Handle<UiImage> adIcon;
    Handle<UiImage> newIcon;
    Handle<UiImage> yourArtIcon;
    Handle<UiImage> likes;
    Handle<Label> likesText;
    Handle<UiImage> published;
    Handle<UiImage> newLikesPointer;
    ImageCellModelPtr myModel;

    void CollectViews() override;

    void UpdateView(ImageCellModelPtr model);
    /// For one of the player's publications this also asks the server for its likes.
    void SetIcons(const ImageCellModel& model);
    void ShowNewLikes(bool show);

private:
    void LoadLikes(const ImageCellModel& model);
};

}  // namespace Tessarune::Menu
