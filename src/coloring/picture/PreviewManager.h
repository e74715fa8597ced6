#pragma once

#include "coloring/picture/RenderLayers.h"
#include "engine/render/Camera.h"

namespace Tessarune::Dialogs {
class SystemSettingsDialog;
}

namespace Tessarune::Coloring {

/// Renders the middle square of the picture off screen: the progress preview, the share image and its gallery copy.
/// The camera is on its object, so the two move together.
class PreviewManager : public Component {
public:
    /// Keep it disabled, so that it draws only when asked.
    Handle<Camera> previewCamera;
    RenderTargetPtr rt_Preview;
    RenderTargetPtr rt_2048;
    Handle<Dialogs::SystemSettingsDialog> systemSettingsDialog;
    /// An optional child, which is scaled so that the image runs from -1 to 1 in it.
    Handle<SceneObject> shareOverlay;
    std::uint32_t layerMaskPreview = RenderLayers::kPreviewMask;
    std::uint32_t layerMaskShare = RenderLayers::kShareMask;

    /// What MakePreview rendered last.
    Image PreviewTexture;

    /// Around every render, for whoever must hold an animation still.
    Event<> onBeforeCapture;
    Event<> onAfterCapture;

    bool IsVertical() const { return _isVertical; }

    void InitCamera(float width, float height, float offset);
    /// Along the picture's longer side, in world units; held where the square still lies on the picture.
    void SetOffset(float offset);
    float GetOffset() const;

    void MakePreview();
    /// For the session's picture: renders at once, and a worker compresses and writes the file. A failure is logged.
    void SavePreviewFreeMode();
    /// Blocks until the file of the last SavePreviewFreeMode is written, writing it here if no worker has begun.
    void FinishPreviewWrite();
    /// Returns the file's path at once. The image is rendered a strip a frame, from the next frame on, and the file
    /// follows when a worker has compressed and written it. The earlier file goes first, so after a failure, which is
    /// logged, there is none.
    Path MakeSharedImage();
    /// Until that file is there or has failed.
    bool IsWritingSharedImage() const { return _sharedImageWrite.IsRunning(); }
    /// Saves the share image to the gallery, or a new render if it has no file. How it ended is told as
    /// FinishShares::Tell has it, after Back or Home too.
    void SaveImageToDevice();

    PreviewManager();
    ~PreviewManager() override;

    void OnStart() override;
    void OnDisabled() override;

private:
    struct PreviewWrite;

    Image Capture(const RenderTargetPtr& target, std::uint32_t mask);
    Image CaptureShareImage();
    /// On the root object, so that leaving the scene does not cut the save short.
    static Routine SaveImageToDevice_Co(Handle<PreviewManager> self);
    Routine WriteSharedImage(Path path);

    /// Through which the two images are drawn, kept so that no capture waits for graphics memory.
    RenderTarget& StripFor(const RenderTarget& target);

    RoutineHandle _sharedImageWrite;
    std::vector<std::unique_ptr<RenderTarget>> _strips;
    std::shared_ptr<PreviewWrite> _previewWrite;
    Vec2 _canvasSize{0, 0};
    bool _isVertical = false;
};

}  // namespace Tessarune::Coloring
