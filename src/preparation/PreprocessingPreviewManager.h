#pragma once

#include "coloring/picture/PreviewManager.h"
#include "engine/ui/Button.h"

namespace Tessarune::Preparation {

class PreprocessingManager;

/// A button that acts for as long as it is held.
class PreprocessingPreviewButton : public Button {
public:
    Event<> OnDown;
    Event<> OnUp;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
};

/// Lets an author frame the picture's preview: a held button moves or zooms the camera one step a frame. It moves only
/// along the axis whose offset the catalogue keeps; the buttons of the other axis are greyed out.
class PreprocessingPreviewManager : public Coloring::PreviewManager {
public:
    Handle<PreprocessingPreviewButton> leftMoveCamButton;
    Handle<PreprocessingPreviewButton> rightMoveCamButton;
    Handle<PreprocessingPreviewButton> upMoveCamButton;
    Handle<PreprocessingPreviewButton> downMoveCamButton;
    Handle<PreprocessingPreviewButton> zoomCamButton;
    Handle<PreprocessingPreviewButton> zoomOutCamButton;
    /// World units.
    float stepMoveCam = 0.01f;
    float stepZoomCam = 0.01f;

    void SetManager(PreprocessingManager& manager);

    void MoveCameraUp() { StartMove({0, stepMoveCam}); }
    void MoveCameraDown() { StartMove({0, -stepMoveCam}); }
    void MoveCameraRight() { StartMove({stepMoveCam, 0}); }
    void MoveCameraLeft() { StartMove({-stepMoveCam, 0}); }
    void StopMoveCamera() { _move.Stop(); }
    void ZoomCamera() { StartZoom(-stepZoomCam); }
    void ZoomOutCamera() { StartZoom(stepZoomCam); }
    void StopZoomCamera() { _zoom.Stop(); }

    /// The frame that the game would give the picture without an offset.
    void ResetPreview();
    /// Writes the preview and the labels.
    void SavePreview();

    void OnEnabled() override;
    void OnDisabled() override;
    /// Keeps the preview's render target up to date with the framing and the back colour.
    void OnLateUpdate() override;

private:
    void StartMove(Vec2 step);
    void StartZoom(float step);
    Routine Move(Vec2 step);
    Routine Zoom(float step);

    Handle<PreprocessingManager> _manager;
    RoutineHandle _move;
    RoutineHandle _zoom;
    std::pair<Rect, Color32> _rendered;
};

}  // namespace Tessarune::Preparation
