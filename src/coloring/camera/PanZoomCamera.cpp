/*
 * Turns touch gestures into camera movement: panning, gliding on after release, zooming about the
 * fingers and springing back. The gesture handlers move the camera directly or leave a velocity
 * behind, and OnLateUpdate carries on once the fingers let go. Pan limits depend on the zoom, so
 * they are worked out again after a size change and before Glide uses them. They already include
 * the spring-back margin; the camera comes to rest where that margin has been taken off again.
 */
#include "coloring/camera/PanZoomCamera.h"

#include "engine/base/Clock.h"

namespace Tessarune::Coloring {
namespace {

// Rates are per second.
constexpr float kGlideFriction = 4.5f;
constexpr float kMarginFriction = 30;
constexpr float kSpringRate = 12;

/// Pixels a second below which a glide is over, and pixels within which a spring has arrived. Both end the motion
/// outright, so that a still picture draws no frames.
constexpr float kSlowestGlide = 8;
constexpr float kArrived = 0.2f;
constexpr float kZoomArrived = 0.0005f;

/// Past a zoom limit the camera follows the fingers by this power, and only while they ask for no more than this
/// factor.
constexpr float kOverzoomGive = 0.25f;
constexpr float kLargestOverzoom = 2;

/// The spring-back margin as a share of half the view. Zoomed out it centres the picture, but lets one that fills the
/// height be pulled out from under the controls. Zoomed in, the picture's edges can rest clear of the screen's.
constexpr Vec2 kMarginZoomedIn{0.45f, 0.45f};
constexpr Vec2 kMarginZoomedOut{0.9f, 0.65f};

/// The share of something that is left after this frame.
float Decay(float rate) {
    // The exponential keeps motion independent of the frame rate: two frames of 1/60 s leave the
    // same share as one of 1/30 s.
    return std::exp(-rate * DeltaTime());
}

}  // namespace

void PanZoomCamera::OnStart() {
    _gestures.onFirstTouch.Add(*this, [this] { _velocity = {0, 0}; });
    _gestures.onClick.Add(*this, &PanZoomCamera::InputControllerOnInputClick);
    _gestures.onDragStart.Add(*this, &PanZoomCamera::InputControllerOnDragStart);
    _gestures.onDragUpdate.Add(*this, &PanZoomCamera::InputControllerOnDragUpdate);
    _gestures.onDragStop.Add(*this, &PanZoomCamera::InputControllerOnDragStop);
    _gestures.onPinchStart.Add(*this, &PanZoomCamera::InputControllerOnPinchStart);
    _gestures.onPinchUpdate.Add(*this, &PanZoomCamera::InputControllerOnPinchUpdate);
    _gestures.onPinchStop.Add(*this, &PanZoomCamera::InputControllerOnPinchStop);
    ComputeCamBoundaries();
}

void PanZoomCamera::OnUpdate() {
    _gestures.Update(GetInput());
}

void PanZoomCamera::OnLateUpdate() {
    if (!_isPinching) SpringZoomBack();
    // Also catches size changes made outside ZoomAbout. It has to run before Glide, which combines
    // these limits with a margin taken at the present size.
    if (_sizeOfLimits != camera().orthographicSize()) {
        _sizeOfLimits = camera().orthographicSize();
        ComputeCamBoundaries();
    }
    if (!_isPinching && !_isDragging) Glide();
}

void PanZoomCamera::OnDisabled() {
    StopMoving();
}

void PanZoomCamera::StopMoving() {
    _gestures.Cancel();
    // Cleared last, so that a velocity set by a handler during the cancel would not start a glide.
    _velocity = {0, 0};
}

Vec3 PanZoomCamera::GetClampToBoundaries(Vec3 position, bool includeSpringBackMargin) const {
    return {ClampInside(position, includeSpringBackMargin ? SpringBackMargin() : Vec2(0, 0)), position.z};
}

Vec2 PanZoomCamera::ComputeOverdragSpringBackVector(Vec3 position, Vec2 margin, Vec2& velocity) const {
    const Vec2 way = ClampInside(position, margin) - Vec2(position);
    // Opposite signs mean that the glide is heading further out; the other axis keeps its speed.
    for (const int axis : {0, 1}) {
        if (way[axis] * velocity[axis] < 0) velocity[axis] *= Decay(kMarginFriction);
    }
    // At 60 frames a second this covers about 18% of the way per frame. The last 0.2 pixels go in
    // one step, as the exponential alone would only creep closer.
    return glm::length(way) < kArrived * WorldPerPixel() ? way : way * (1 - Decay(kSpringRate));
}

void PanZoomCamera::ComputeCamBoundaries() {
    const Vec2 halfView = camera().WorldBounds().size() / 2.0f;
    const Vec2 middle = (boundaryMin + boundaryMax) / 2.0f;
    // With boundaries of -1 and 1, half a view of 1 and a margin of 0.9, the camera may be pulled
    // from -0.9 to 0.9 and rests at 0. The middle keeps the two limits from crossing when the view
    // outgrows the boundaries.
    _minPosition = glm::min(middle, boundaryMin + halfView - SpringBackMargin());
    _maxPosition = glm::max(middle, boundaryMax - halfView + SpringBackMargin());
}

void PanZoomCamera::InputControllerOnDragStart(Vec2 /*start*/, bool /*isLongTap*/) {
    _isDragging = true;
    _dragStartPosition = object().position();
    _velocity = {0, 0};
}

void PanZoomCamera::InputControllerOnDragUpdate(Vec2 start, Vec2 current, Vec2 correctionOffset) {
    if (isDraggingSceneObject) _isDragging = false;
    if (!_isDragging) return;
    // Measured from the start of the drag rather than the last frame, so a finger that overran a
    // limit must come back as far before the camera moves again.
    const Vec2 dragged = (current + correctionOffset - start) * WorldPerPixel();
    object().SetPosition(GetClampToBoundaries(_dragStartPosition - Vec3(dragged, 0), false));
}

void PanZoomCamera::InputControllerOnDragStop(Vec2 /*position*/, Vec2 momentum) {
    // The camera moves against the finger, hence the minus. A drag given up to a scene object has
    // already cleared the flag and starts no glide.
    if (std::exchange(_isDragging, false)) _velocity = -momentum * WorldPerPixel();
}

void PanZoomCamera::InputControllerOnPinchStart() {
    _isPinching = true;
    _velocity = {0, 0};
    const float size = camera().orthographicSize();
    const float allowed = std::clamp(size, minZoom, maxZoom);
    // Inverts the power used in InputControllerOnPinchUpdate, so that a pinch during the
    // spring-back starts without a jump: with a maxZoom of 10, a size of 11.9 gives about 20.
    _pinchedSize = allowed * std::pow(size / allowed, 1 / kOverzoomGive);
}

void PanZoomCamera::InputControllerOnPinchUpdate(PinchStep step) {
    const float slack = step.isElastic ? kLargestOverzoom : 1;
    // With a maxZoom of 10, an elastic pinch can ask for up to 20, which is shown as 10 * 2^0.25,
    // about 11.9. Without elasticity the request stops at 10.
    _pinchedSize = std::clamp(_pinchedSize / step.scale, minZoom / slack, maxZoom * slack);
    const float allowed = std::clamp(_pinchedSize, minZoom, maxZoom);
    _pinchCenter = step.center;
    // The world point under the previous centre is read before the size changes, then brought
    // under the new centre, so moving both fingers also pans.
    ZoomAbout(step.center, camera().ScreenToWorld(step.previousCenter),
              allowed * std::pow(_pinchedSize / allowed, kOverzoomGive));
}

void PanZoomCamera::InputControllerOnPinchStop() {
    _isPinching = false;
}

float PanZoomCamera::WorldPerPixel() const {
    return 2 * camera().orthographicSize() / camera().PixelRect().height;
}

Vec2 PanZoomCamera::SpringBackMargin() const {
    const float zoom = Clamp01(camera().orthographicSize() / maxZoom);
    return camera().WorldBounds().size() / 2.0f * glm::mix(kMarginZoomedIn, kMarginZoomedOut, zoom * zoom);
}

Vec2 PanZoomCamera::ClampInside(Vec2 position, Vec2 margin) const {
    // Where the margins would make the resting area turn inside out, it shrinks to the middle.
    const Vec2 middle = (_minPosition + _maxPosition) / 2.0f;
    return glm::clamp(position, glm::min(middle, _minPosition + margin), glm::max(middle, _maxPosition - margin));
}

void PanZoomCamera::ZoomAbout(Vec2 screenPoint, Vec2 worldPoint, float size) {
    camera().SetOrthographicSize(size);
    ComputeCamBoundaries();
    const Vec3 shift(worldPoint - camera().ScreenToWorld(screenPoint), 0);
    object().SetPosition(GetClampToBoundaries(object().position() + shift, false));
}

void PanZoomCamera::SpringZoomBack() {
    const float size = camera().orthographicSize();
    const float allowed = std::clamp(size, minZoom, maxZoom);
    if (size == allowed) return;
    // Landing on exactly `allowed` is what lets the equality test above end the spring.
    const bool hasArrived = std::abs(size / allowed - 1) < kZoomArrived;
    ZoomAbout(_pinchCenter, camera().ScreenToWorld(_pinchCenter),
              hasArrived ? allowed : glm::mix(allowed, size, Decay(kSpringRate)));
}

void PanZoomCamera::Glide() {
    _velocity *= Decay(kGlideFriction);
    if (glm::length(_velocity) < kSlowestGlide * WorldPerPixel()) _velocity = {0, 0};

    const Vec3 position = object().position();
    // This may brake `_velocity`, so it has to come before the velocity is used for the move.
    const Vec2 spring = ComputeOverdragSpringBackVector(position, SpringBackMargin(), _velocity);
    const Vec2 move = spring + _velocity * DeltaTime();
    if (move != Vec2(0, 0)) object().SetPosition(GetClampToBoundaries(position + Vec3(move, 0), false));
}

}  // namespace Tessarune::Coloring
