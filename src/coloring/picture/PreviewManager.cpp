#include "coloring/picture/PreviewManager.h"

#include <condition_variable>
#include <mutex>

#include "coloring/finish/FinishShares.h"
#include "coloring/picture/GallerySave.h"
#include "coloring/picture/LatestFileWrite.h"
#include "core/GameManager.h"
#include "core/dialogs/SystemSettingsDialog.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "engine/base/Application.h"
#include "engine/base/Strings.h"
#include "engine/image/Png.h"
#include "engine/picture/Framing.h"
#include "engine/scene/OnWorker.h"
#include "engine/scene/SceneObject.h"
#include "platform/Device.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kCameraZ = -20;

}  // namespace

void PreviewManager::InitCamera(float width, float height, float offset) {
    if (!previewCamera) return;
    previewCamera->SetOrthographicSize(std::min(width, height) / 2);
    if (shareOverlay) shareOverlay->SetLocalScale(previewCamera->orthographicSize());
    _isVertical = width < height;
    _canvasSize = {width, height};
    SetOffset(offset);
}

void PreviewManager::SetOffset(float offset) {
    offset = ClampFrameOffset(_canvasSize, offset);
    object().SetPosition(_isVertical ? Vec3(0, offset, kCameraZ) : Vec3(offset, 0, kCameraZ));
}

float PreviewManager::GetOffset() const {
    return _isVertical ? object().position().y : object().position().x;
}

void PreviewManager::MakePreview() {
    PreviewTexture = Capture(rt_Preview, layerMaskPreview);
}

/// A preview that a worker compresses and writes, unless the main thread needs it on disk first.
struct PreviewManager::PreviewWrite {
    std::mutex mutex;
    std::condition_variable written;
    std::optional<std::pair<LatestFileWrite, Image>> work;
    bool isWritten = false;

    /// On any thread. The first call writes, and any other waits until it has.
    void Run() {
        std::unique_lock lock(mutex);
        if (!work) {
            written.wait(lock, [this] { return isWritten; });
            return;
        }
        const auto [write, image] = *std::exchange(work, std::nullopt);
        lock.unlock();
        if (const std::string failure = write.Write(Png::Encode(image)); !failure.empty()) {
            Log::Error("Cannot write the picture's preview: {}", failure);
        }
        lock.lock();
        isWritten = true;
        written.notify_all();
    }
};

PreviewManager::PreviewManager() = default;
PreviewManager::~PreviewManager() = default;

// Compressing and writing the file would stall the frame of every save, Done's and Back's among them. The job goes on
// when the scene has gone.
void PreviewManager::SavePreviewFreeMode() {
    MakePreview();
    _previewWrite = std::make_shared<PreviewWrite>();
    _previewWrite->work.emplace(LatestFileWrite::Claim(Pathes::GetPathToCurrentPreviewFreeMode()), PreviewTexture);
    GetWorkers().Submit([write = _previewWrite] { write->Run(); });
}

void PreviewManager::FinishPreviewWrite() {
    if (_previewWrite) _previewWrite->Run();
}

Path PreviewManager::MakeSharedImage() {
    Path path = Pathes::GetPathToShareImage();
    // An earlier show's file that a worker has not written yet never is.
    LatestFileWrite::Claim(path);
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) Log::Error("Cannot remove the earlier share image: {}", error.message());
    _sharedImageWrite.Stop();
    _sharedImageWrite = StartRoutine(WriteSharedImage(path));
    return path;
}

// Drawing the whole image, and compressing it, would each stall the picture's glide into its frame. So a strip is drawn
// in each frame, with the picture held still for it, and a worker compresses and writes the file.
Routine PreviewManager::WriteSharedImage(Path path) {
    Image image;
    image.width = rt_2048->width();
    image.height = rt_2048->height();
    // Its memory is taken as the rows come, and not all in Done's frame.
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int row = 0; row < image.height; row += Camera::kStripHeight) {
        co_await NextFrame();
        previewCamera->SetTarget(rt_2048);
        previewCamera->SetCullingMask(layerMaskShare);
        onBeforeCapture();
        const Image rows = previewCamera->RenderStrip(row, StripFor(*rt_2048));
        image.pixels.insert(image.pixels.end(), rows.pixels.begin(), rows.pixels.end());
        onAfterCapture();
        previewCamera->SetCullingMask(RenderLayers::kPreviewMask);
    }
    const std::string failure = co_await OnWorker(
        [write = LatestFileWrite::Claim(path), image = std::move(image)] { return write.Write(Png::Encode(image)); });
    if (!failure.empty()) Log::Error("Cannot write the share image: {}", failure);
}

void PreviewManager::SaveImageToDevice() {
    GameManager::Instance->StartRoutine(SaveImageToDevice_Co(Handle<PreviewManager>(this)));
}

Routine PreviewManager::SaveImageToDevice_Co(Handle<PreviewManager> self) {
    co_await Seconds(GallerySave::kDelay);
    Platform::Gallery& gallery = *Platform::GetDevice().gallery;
    const bool isGranted = gallery.HasWritePermission(Platform::MediaType::Image);
    Log::Warning("Has permission to save Image on device = {}", BoolText(isGranted));

    if (!GameSessionData::isFirstSaveFileOnDevice && !isGranted) {
        if (self && self->systemSettingsDialog) self->systemSettingsDialog->ShowDialog();
        FinishShares::TellSave(false);
        co_return;
    }
    Log::Warning("Save Image To Device");
    while (self && self->IsWritingSharedImage()) co_await NextFrame();
    // The share image has the same bytes as a new render would have; only without its file is the picture drawn again,
    // which needs the scene.
    std::optional<std::string> png =
        co_await OnWorker([path = Pathes::GetPathToShareImage()] { return Files::TryRead(path); });
    if (!png && self) png = co_await OnWorker([image = self->CaptureShareImage()] { return Png::Encode(image); });
    if (!png) {
        FinishShares::TellSave(false);
        co_return;
    }
    gallery.SaveImage(std::move(*png), GetApplication().productName, GallerySave::FileNameForNow("png"),
                      *GameManager::Instance, [](bool success, const Path& path) {
                          Log::Info("Image save result: {} {}", BoolText(success), path.string());
                          FinishShares::TellSave(success);
                      });
    GameSessionData::isFirstSaveFileOnDevice = false;
}

// The scene opens under the cover, where a stall goes unseen; Done's frame and those after it are watched.
void PreviewManager::OnStart() {
    for (const RenderTargetPtr& target : {rt_Preview, rt_2048}) {
        if (target) StripFor(*target).Prepare();
    }
}

RenderTarget& PreviewManager::StripFor(const RenderTarget& target) {
    for (const auto& strip : _strips) {
        if (strip->width() == target.width()) return *strip;
    }
    return *_strips.emplace_back(std::make_unique<RenderTarget>(target.width(), Camera::kStripHeight));
}

void PreviewManager::OnDisabled() {
    if (rt_Preview) rt_Preview->Release();
    if (rt_2048) rt_2048->Release();
    _strips.clear();
}

Image PreviewManager::Capture(const RenderTargetPtr& target, std::uint32_t mask) {
    previewCamera->SetTarget(target);
    previewCamera->SetCullingMask(mask);
    onBeforeCapture();
    Image image = previewCamera->RenderToImage(&StripFor(*target));
    onAfterCapture();
    return image;
}

Image PreviewManager::CaptureShareImage() {
    Image image = Capture(rt_2048, layerMaskShare);
    previewCamera->SetCullingMask(RenderLayers::kPreviewMask);
    return image;
}

}  // namespace Tessarune::Coloring
