#pragma once

#include "coloring/ColoringEvents.h"
#include "coloring/camera/PanZoomCamera.h"

namespace Tessarune::Coloring {

class GeneralUiManager;
class PipetteManager;

/// The camera over a picture. It frames the picture between the top bar and the bottom panel, zooms in tenfold, and
/// reports taps in world units.
class CustomTouchCamera : public PanZoomCamera {
public:
    /// How far from a region's vertex, in world units, a tap on a line still counts.
    static constexpr float kTapTolerance = 0.11f;

    /// Without it the camera has the whole screen.
    Handle<GeneralUiManager> uiManager;
    /// While its pipette is on, a drag does not pan.
    Handle<PipetteManager> pipetteManager;

    OnTapEvent onTap;
    OnLongTapProgressEvent onLongTapProgress;
    OnLongTapEvent onLongTap;
    OnLongTapStartEvent onLongTapStart;
    UpdateZoomEvent updateZoomAction;
    /// Whether the zoom-out button should show.
    Event<bool> updateZoomButton;

    /// While true the camera is neither clamped nor sprung back.
    bool ignoreSpring = false;

    void Init(Vec2 imageSize);
    /// Follows a change of the bottom panel, keeping the zoom. Does nothing before Init or while disabled.
    void Reframe();
    /// Takes the UI's present viewport, and leaves the picture exactly where it is on the screen.
    void FollowViewport();
    /// Back to the whole picture at once, and enabled.
    void RefreshCamera();
    void DoZoomOut(Action onComplete = {});
    void FinishColoring(Action onComplete = {}) { DoZoomOut(std::move(onComplete)); }
    /// Kills the tweens of the camera's size and position.
    void KillCameraTweens();

    /// 1 when zoomed out, 0.1 when zoomed in.
    float GetScaleFactor() const;
    /// How far the camera stands above the picture's middle to centre it between the top bar and the bottom panel.
    float GetOffsetByOrthoSize(float orthographicSize) const;

    void SubscribeZoomButton(const Owner& owner, std::function<void(bool)> callback);
    void UpdateNumbersZoom();
    void ShowZoomButton();

    virtual void InputLongTapProgress(float progress, Vec2 position);
    void StopLongTap();
    void RemoveAllListeners() {}

    Vec3 GetClampToBoundaries(Vec3 position, bool includeSpringBackMargin) const override;
    Vec2 ComputeOverdragSpringBackVector(Vec3 position, Vec2 margin, Vec2& velocity) const override;
    void ComputeCamBoundaries() override;

    void OnStart() override;

protected:
    void InputControllerOnDragStart(Vec2 start, bool isLongTap) override;
    void InputControllerOnDragUpdate(Vec2 start, Vec2 current, Vec2 correctionOffset) override;
    void InputControllerOnDragStop(Vec2 position, Vec2 momentum) override;
    void InputControllerOnPinchStart() override;
    void InputControllerOnPinchUpdate(PinchStep step) override;
    void InputControllerOnPinchStop() override;
    void InputControllerOnInputClick(Vec2 position, bool isDoubleClick, bool isLongTap) override;

private:
    Vec3 StartPosition() const;
    bool IsPipetteAtWork() const;

    Vec2 _imageSize{0, 0};
    Vec2 _initBoundariesMin{0, 0};
    Vec2 _initBoundariesMax{0, 0};
    float _botBoundaryPx = 0;
    float _topBoundaryPx = 0;
    /// How far above the bottom of the view the picture begins, clear of the controls that stand out there.
    float _botClearancePx = 0;
    bool _isLongTapDrag = false;
};

}  // namespace Tessarune::Coloring
