#include "coloring/picture/PreviewManager.h"

#include "coloring/picture/GallerySave.h"
#include "core/dialogs/SystemSettingsDialog.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "engine/base/Application.h"
#include "engine/base/Strings.h"
#include "engine/image/Png.h"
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
    SetOffset(offset);
}

void PreviewManager::SetOffset(float offset) {
    object().SetPosition(_isVertical ? Vec3(0, offset, kCameraZ) : Vec3(offset, 0, kCameraZ));
}

float PreviewManager::GetOffset() const {
    return _isVertical ? object().position().y : object().position().x;
}

void PreviewManager::MakePreview() {
    PreviewTexture = Capture(rt_Preview, layerMaskPreview);
}

void PreviewManager::SavePreviewFreeMode() {
    MakePreview();
    Files::Write(Pathes::GetPathToCurrentPreviewFreeMode(), Png::Encode(PreviewTexture));
}

Path PreviewManager::MakeSharedImage() {
    Path path = Pathes::GetPathToShareImage();
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) Log::Error("Cannot remove the earlier share image: {}", error.message());
    _sharedImageWrite.Stop();
    _sharedImageWrite = StartRoutine(WriteSharedImage(CaptureShareImage(), path));
    return path;
}

// Compressing takes longer than all else that Done does, and would stall the picture's glide into its frame.
Routine PreviewManager::WriteSharedImage(Image image, Path path) {
    const std::string png = co_await OnWorker([image = std::move(image)] { return Png::Encode(image); });
    try {
        Files::Write(path, png);
    } catch (const FileError& error) {
        Log::Error("Cannot write the share image: {}", error.what());
    }
}

Routine PreviewManager::WaitForSharedImage() {
    if (_sharedImageWrite.IsRunning()) co_await _sharedImageWrite;
}

Routine PreviewManager::SaveImageToDevice() {
    co_await Seconds(GallerySave::kDelay);
    Platform::Gallery& gallery = *Platform::GetDevice().gallery;
    const bool isGranted = gallery.HasWritePermission(Platform::MediaType::Image);
    Log::Warning("Has permission to save Image on device = {}", BoolText(isGranted));

    if (!GameSessionData::isFirstSaveFileOnDevice && !isGranted) {
        if (systemSettingsDialog) systemSettingsDialog->ShowDialog();
        OnImageSavedFailed();
        co_return;
    }
    Log::Warning("Save Image To Device");
    gallery.SaveImage(Png::Encode(CaptureShareImage()), GetApplication().productName,
                      GallerySave::FileNameForNow("png"), *this, [this](bool success, const Path& path) {
                          Log::Info("Image save result: {} {}", BoolText(success), path.string());
                          (success ? OnImageSavedSuccess : OnImageSavedFailed)();
                      });
    GameSessionData::isFirstSaveFileOnDevice = false;
}

void PreviewManager::OnDisabled() {
    if (rt_Preview) rt_Preview->Release();
    if (rt_2048) rt_2048->Release();
}

Image PreviewManager::Capture(const RenderTargetPtr& target, std::uint32_t mask) {
    previewCamera->SetTarget(target);
    previewCamera->SetCullingMask(mask);
    onBeforeCapture();
    Image image = previewCamera->RenderToImage();
    onAfterCapture();
    return image;
}

Image PreviewManager::CaptureShareImage() {
    Image image = Capture(rt_2048, layerMaskShare);
    previewCamera->SetCullingMask(RenderLayers::kPreviewMask);
    return image;
}

}  // namespace Tessarune::Coloring
