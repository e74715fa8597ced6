#pragma once

#include "core/catalogue/Item.h"
#include "engine/assets/AssetHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Coloring {

/// The tile of one suggested picture. It loads the thumbnail, and a tap opens the picture, through an advert if one is
/// due. It lives until the next finish show.
class FinishScreenItemManager : public Component {
public:
    Handle<Button> itemButton;
    Handle<UiImage> preview;
    Handle<SceneObject> loadingCircle;
    /// Hides the thumbnail and keeps taps from the button until the thumbnail has come or failed to.
    Handle<UiImage> overlayImage;
    Handle<SceneObject> notLoadedIcon;
    Handle<SceneObject> adIcon;

    /// Given how a tap opens the picture; runs it once the work of this picture is saved, or asks first. Without it
    /// the picture opens at once.
    std::function<void(Action open)> whenWorkIsSaved;

    std::shared_ptr<Tessarune::Item> Item;
    int CollectionId = 0;

    /// The tile must be active. `startNewPic` runs under the transition cover, when the picture may be opened.
    void SetItem(int collectionId, std::string_view itemName, Action startNewPic);
    virtual void OnItemClick();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine LoadPreview();
    void ShowPreview(TexturePtr texture);
    void SetAdIcon();
    void Open();

    Action _onStartNewPic;
    AssetHandle<TexturePtr> _previewHandle;
};

}  // namespace Tessarune::Coloring
