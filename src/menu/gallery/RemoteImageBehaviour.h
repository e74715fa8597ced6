#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/ui/UiImage.h"
#include "menu/gallery/ImageCellModel.h"

namespace Tessarune::Menu {

/// The preview in a picture cell: a community picture from the cache or the server, the player's own progress, or else
/// the catalogue's thumbnail. An overlay covers it and stops taps until the load has ended, well or not. It holds one
/// texture at most.
class RemoteImageBehaviour : public Component {
public:
    using LoadCompleteDelegate = std::function<void(bool fromCache, bool success)>;

    Handle<UiImage> rawImage;
    Handle<SceneObject> loadingCircle;
    Handle<Graphic> overlayImage;
    TexturePtr errorTexture;
    /// Shown with the error texture.
    Handle<SceneObject> errorCaption;

    /// Takes the place of the load before it. A load from the community cache reports nothing, and only that of a
    /// progress preview reports being cancelled. On an inactive object only a progress preview is loaded.
    void Load(const ImageCellModel& model, LoadCompleteDelegate onCompleted, Action onCanceled = {});

    /// Takes the file as it was downloaded, and does not wait for the write.
    static void CachingLoadedImage(std::string png, const std::string& picId, const std::string& fileName);
    void DisposeTexture();
    void DisposeLoadingCoroutine();

private:
    void LoadCommunityPicture(const ImageCellModel& model, const LoadCompleteDelegate& onCompleted);
    void LoadProgressPreview(const std::string& picName, const LoadCompleteDelegate& onCompleted,
                             const Action& onCanceled);
    Routine LoadPicFromCache(Path file);
    Routine LoadPicFromServer(std::string url, std::string picId, std::string fileName,
                              LoadCompleteDelegate onCompleted);
    Routine LoadPicRemoteAsset(std::string key, LoadCompleteDelegate onCompleted);

    /// Null stands for a failure, which shows the error texture. Either way the cell takes taps again.
    void Reveal(const TexturePtr& texture, const LoadCompleteDelegate& onCompleted = {});

    /// Empty unless the cell waits for a progress preview or shows one.
    Path _currentLocalRequestedURL;
    RoutineHandle _loadingCoroutine;
    AssetHandle<TexturePtr> _thumbnail;
};

}  // namespace Tessarune::Menu
