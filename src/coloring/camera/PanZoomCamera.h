#pragma once

#include "coloring/camera/GestureRecognizer.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Tessarune::Coloring {

/// Moves the camera on its object by touch: a drag pans and glides on, a pinch zooms about the fingers. The camera
/// never leaves its pan limits, and when let go near them, or past its zoom limits, it springs back. While disabled it
/// hears no gestures and leaves the camera alone.
class PanZoomCamera : public Component {
public:
    /// Orthographic sizes.
    float minZoom = 1;
    float maxZoom = 10;
    /// The part of the world that the view keeps to, unless a subclass has pan limits of its own.
    Vec2 boundaryMin{-1, -1};
    Vec2 boundaryMax{1, 1};
    /// Set by whoever drags something in the world, so that the same drag does not pan.
    bool isDraggingSceneObject = false;

    Camera& camera() const { return *object().Get<Camera>(); }
    Vec2 minPosition() const { return _minPosition; }
    Vec2 maxPosition() const { return _maxPosition; }

    /// The spring-back margin lies inside the limits: with it, the result is a place where the camera may rest.
    virtual Vec3 GetClampToBoundaries(Vec3 position, bool includeSpringBackMargin) const;
    /// This frame's move out of the margin. It also brakes a glide that leads into the margin.
    virtual Vec2 ComputeOverdragSpringBackVector(Vec3 position, Vec2 margin, Vec2& velocity) const;
    /// Sets the pan limits for the present zoom.
    virtual void ComputeCamBoundaries();

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisabled() override;

protected:
    virtual void InputControllerOnDragStart(Vec2 start, bool isLongTap);
    virtual void InputControllerOnDragUpdate(Vec2 start, Vec2 current, Vec2 correctionOffset);
    virtual void InputControllerOnDragStop(Vec2 position, Vec2 momentum);
    virtual void InputControllerOnPinchStart();
    virtual void InputControllerOnPinchUpdate(PinchStep step);
    virtual void InputControllerOnPinchStop();
    virtual void InputControllerOnInputClick(Vec2 /*position*/, bool /*isDoubleClick*/, bool /*isLongTap*/) {}

    /// Ends the present gesture and any glide.
    void StopMoving();

    GestureRecognizer _gestures;
    Vec2 _minPosition{0, 0};
    Vec2 _maxPosition{0, 0};

private:
    float WorldPerPixel() const;
    Vec2 SpringBackMargin() const;
    Vec2 ClampInside(Vec2 position, Vec2 margin) const;
    void ZoomAbout(Vec2 screenPoint, Vec2 worldPoint, float size);
    void SpringZoomBack();
    void Glide();

    Vec3 _dragStartPosition{0, 0, 0};
    /// World units a second.
    Vec2 _velocity{0, 0};
    Vec2 _pinchCenter{0, 0};
    /// The size that the fingers ask for, before the limits resist.
    float _pinchedSize = 0;
    float _sizeOfLimits = 0;
    bool _isDragging = false;
    bool _isPinching = false;
};

}  // namespace Tessarune::Coloring
