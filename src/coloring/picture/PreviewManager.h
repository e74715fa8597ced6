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

    Event<> OnImageSavedSuccess;
    Event<> OnImageSavedFailed;
    /// Around every render, for whoever must hold an animation still.
    Event<> onBeforeCapture;
    Event<> onAfterCapture;

    bool IsVertical() const { return _isVertical; }

    void InitCamera(float width, float height, float offset);
    /// Along the picture's longer side, in world units.
    void SetOffset(float offset);
    float GetOffset() const;

    void MakePreview();
    /// For the session's picture. Throws FileError.
    void SavePreviewFreeMode();
    /// Renders at once and returns the file's path; the file follows when a worker has compressed the image. The
    /// earlier file goes first, so after a failure, which is logged, there is none.
    Path MakeSharedImage();
    /// Ends when that file is there or has failed.
    Routine WaitForSharedImage();
    /// Ends in one of the two events.
    Routine SaveImageToDevice();

    void OnDisabled() override;

private:
    Image Capture(const RenderTargetPtr& target, std::uint32_t mask);
    Image CaptureShareImage();
    Routine WriteSharedImage(Image image, Path path);

    RoutineHandle _sharedImageWrite;
    bool _isVertical = false;
};

}  // namespace Tessarune::Coloring
