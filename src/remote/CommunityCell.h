#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Remote {

/// What the cells that show one published picture share: a cover that keeps taps away until the picture has come or
/// has failed to, and the loading itself. A new load, or disabling the cell, ends the one under way.
class CommunityCell : public Component {
public:
    Handle<UiImage> image;
    /// Lies over `button` and is no child of it, so that it can stop taps.
    Handle<UiImage> overlayImage;
    Handle<SceneObject> loadingCircle;
    Handle<SceneObject> loadErrorIcon;
    Handle<Button> button;

    std::string GetPictureId() const;
    /// Without its extension it is the publisher's user id.
    std::string GetFileName(bool removeExtension) const;
    void CachingLoadedImage(std::string png) const;

    /// Hides the loading indicator, shows the error icon and lets taps through.
    void SetLoadErrorIcon();

    void OnCreated() override { button->onClick.Add(*this, &CommunityCell::OnPreviewClick); }
    void OnDisabled() override { StopAllRoutines(); }

protected:
    virtual const std::string& address() const = 0;
    virtual void OnPreviewClick() = 0;

    /// Downloads the picture and caches it. An address that is not safe to fetch is a failed load. A time-out of 0 sets
    /// no overall limit, and the usual ones still hold.
    void LoadFromServer(double timeout, float fadeSeconds);
    void LoadFromFile(std::string path, float fadeSeconds);

private:
    void Cover(bool showsLoading);
    void Reveal(TexturePtr texture, float fadeSeconds);
    Routine Download(double timeout, float fadeSeconds);
    Routine Read(std::string path, float fadeSeconds);

    RoutineHandle _loading;
};

}  // namespace Tessarune::Remote
