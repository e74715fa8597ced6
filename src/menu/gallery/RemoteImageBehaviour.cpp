/*
 * Fills a cell's preview from one of four sources, and each load that is not overtaken ends in
 * Reveal. Load first resets the cell and ends the earlier load, then chooses the source. Three
 * sources run as routines kept in _loadingCoroutine, which the next Load stops. Progress previews
 * go through the shared LocalImageDownloader instead, which offers no way to withdraw a request,
 * so their replies are checked against _currentLocalRequestedURL.
 */
#include "menu/gallery/RemoteImageBehaviour.h"

#include "core/session/Pathes.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/net/WebRequest.h"
#include "menu/gallery/LocalImageDownloader.h"
#include "remote/CommunityImageCache.h"

namespace Tessarune::Menu {
namespace {

constexpr float kOverlayFadeSeconds = 0.5f;

}  // namespace

void RemoteImageBehaviour::Load(const ImageCellModel& model, LoadCompleteDelegate onCompleted, Action onCanceled) {
    rawImage->SetCatchesInput(true);
    loadingCircle->SetActive(false);
    errorCaption->SetActive(false);
    // The last Reveal may still be fading the overlay out, which would uncover the cell while the
    // new picture loads.
    KillTweens(*overlayImage);
    overlayImage->SetAlpha(1);
    overlayImage->SetCatchesInput(true);
    DisposeTexture();
    DisposeLoadingCoroutine();
    // Marks a preview that is still queued as outdated, even if the new picture comes from another
    // source.
    _currentLocalRequestedURL.clear();

    if (model.isCommunity) return LoadCommunityPicture(model, onCompleted);

    const Path progressPreview = Pathes::GetPathToPreviewFreeMode(model.categoryId, model.picName);
    // The player's progress takes precedence over the catalogue's thumbnail, and the file's
    // existence alone decides.
    if (Files::Exists(progressPreview)) {
        // Must be set before the request is made, which captures it as the file to compare with
        // later.
        _currentLocalRequestedURL = progressPreview;
        LoadProgressPreview(model.picName, onCompleted, onCanceled);
    } else {
        _loadingCoroutine = StartRoutine(LoadPicRemoteAsset(model.picUrl, std::move(onCompleted)));
    }
}

void RemoteImageBehaviour::CachingLoadedImage(std::string png, const std::string& picId, const std::string& fileName) {
    if (!png.empty()) Remote::CommunityImageCache::Store(picId, fileName, std::move(png));
}

void RemoteImageBehaviour::DisposeTexture() {
    // The image lets go of the texture before the asset behind it is released.
    rawImage->SetTexture(nullptr);
    _thumbnail.Release();
}

void RemoteImageBehaviour::DisposeLoadingCoroutine() {
    // Leaves the member empty, so a finished or stopped routine is not stopped again later.
    std::exchange(_loadingCoroutine, {}).Stop();
}

void RemoteImageBehaviour::LoadCommunityPicture(const ImageCellModel& model, const LoadCompleteDelegate& onCompleted) {
    const std::string pictureId = model.GetPictureId();
    // Takes what follows the last slash, "7/ann.png" giving "ann.png". Without a slash, rfind
    // returns npos, which wraps to 0 when 1 is added, and the whole address is the name.
    const std::string fileName = model.picUrl.substr(model.picUrl.rfind('/') + 1);
    // Checked before the name reaches the cache or the address is requested; a failure shows the
    // error texture at once.
    if (!CommunityAddress::IsUsable(model.picUrl) || !Files::IsSafeName(fileName)) {
        Log::Error("A community picture has an unusable address.");
        Reveal(nullptr, onCompleted);
    } else if (const std::optional<Path> cached = Remote::CommunityImageCache::Find(pictureId, fileName)) {
        _loadingCoroutine = StartRoutine(LoadPicFromCache(*cached));
    } else {
        _loadingCoroutine = StartRoutine(LoadPicFromServer(model.picUrl, pictureId, fileName, onCompleted));
    }
}

void RemoteImageBehaviour::LoadProgressPreview(const std::string& picName, const LoadCompleteDelegate& onCompleted,
                                               const Action& onCanceled) {
    // Success and failure both pass through here. The handle tells whether the component still
    // exists, and the captured file whether the cell still wants it; if not, even a failed read is
    // reported as cancelled and the cell is left alone.
    const auto finish = [self = Handle<RemoteImageBehaviour>(this), file = _currentLocalRequestedURL, onCompleted,
                         onCanceled](const TexturePtr& texture) {
        if (!self || self->_currentLocalRequestedURL != file) {
            if (onCanceled) onCanceled();
            return;
        }
        self->Reveal(texture, onCompleted);
    };
    LocalImageDownloader::Instance().Enqueue(
        {.picName = picName,
         .file = _currentLocalRequestedURL,
         .onDone = [finish](LocalImageDownloader::Result result) { finish(result.CreateTextureFromReceivedData()); },
         .onError = [finish] { finish(nullptr); }});
}

Routine RemoteImageBehaviour::LoadPicFromCache(Path file) {
    std::optional<Image> image = co_await Remote::CommunityImageCache::Read(file);
    Reveal(image ? Texture::FromImage(std::move(*image)) : nullptr);
}

// The strings are taken by value because the routine goes on after the caller's locals are gone.
Routine RemoteImageBehaviour::LoadPicFromServer(std::string url, std::string picId, std::string fileName,
                                                LoadCompleteDelegate onCompleted) {
    loadingCircle->SetActive(true);
    WebResponse reply = co_await Remote::CommunityImageCache::Download(url, 0);
    if (reply.IsSuccess()) {
        // The body is moved away here; what follows needs only the texture of the reply.
        CachingLoadedImage(std::move(reply.body), picId, fileName);
    } else {
        Log::Error("{}", reply.error);
    }
    Reveal(reply.texture, onCompleted);
}

Routine RemoteImageBehaviour::LoadPicRemoteAsset(std::string key, LoadCompleteDelegate onCompleted) {
    loadingCircle->SetActive(true);
    _thumbnail = GetAssets().LoadTexture(key);
    // The routine waits on its own copy, since _thumbnail may be released or replaced meanwhile.
    // The member is kept so that DisposeTexture can release the asset.
    const AssetHandle<TexturePtr> thumbnail = _thumbnail;
    Reveal(co_await thumbnail, onCompleted);
}

void RemoteImageBehaviour::Reveal(const TexturePtr& texture, const LoadCompleteDelegate& onCompleted) {
    const bool success = texture != nullptr;
    rawImage->SetTexture(success ? texture : errorTexture);
    errorCaption->SetActive(!success);
    // A cell whose picture did not come opens as any other: what follows says what is missing and offers to try again,
    // and a damaged progress preview must not lock the player out of the work behind it.
    overlayImage->SetCatchesInput(false);
    loadingCircle->SetActive(false);
    TweenAlpha(*overlayImage, 0, kOverlayFadeSeconds);
    // The first argument can be false throughout, because the load from the cache passes no
    // callback.
    if (onCompleted) onCompleted(false, success);
}

}  // namespace Tessarune::Menu
