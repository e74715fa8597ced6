/*
 * Frames the picture in the part of the screen that the UI leaves clear, and turns gestures into
 * panning, zooming and events for other parts. Init has to come first: it stores the bar heights,
 * the outer pan limits and the zoom range that the later calculations read. ComputeCamBoundaries
 * derives the present pan limits from the orthographic size, and ignoreSpring lifts them while an
 * animated zoom-out runs. The labels follow the zoom through UpdateNumbersZoom, while the zoom-out
 * button is switched separately.
 */
#include "coloring/camera/CustomTouchCamera.h"

#include "coloring/tools/PipetteManager.h"
#include "coloring/ui/GeneralUiManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/utils/DeviceUtils.h"
#include "engine/base/Screen.h"
#include "engine/tween/Motion.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kCameraZ = -30;
constexpr float kZoomRange = 10;
/// The pan limits start from the picture with a twentieth to spare on each side, less this share of half the view.
constexpr float kBoundaryShare = 0.55f;
constexpr float kViewShareKeptInside = 0.25f;

constexpr float kZoomButtonThreshold = 0.1f;
constexpr float kZoomOutSpeed = 7;
constexpr float kShortestZoomOut = 0.5f;

constexpr float kSmallestLabelZoomedOut = 0.33f;
constexpr float kSmallestLabelZoomedIn = 0.001f;

/// At one half the picture exactly fills the view; tablets leave room around it.
float FramingShare(PhoneType type) {
    if (type == PhoneType::Phone) return 0.5f;
    return type == PhoneType::TabletWide ? 0.565f : 0.51f;
}

}  // namespace

void CustomTouchCamera::OnStart() {
    PanZoomCamera::OnStart();
    _gestures.onLongTapProgress.Add(*this, &CustomTouchCamera::InputLongTapProgress);
    _gestures.onLongTapStop.Add(*this, &CustomTouchCamera::StopLongTap);
}

void CustomTouchCamera::Init(Vec2 imageSize) {
    _imageSize = imageSize;
    if (uiManager) {
        _botBoundaryPx = uiManager->GetBottomBoundaryPx();
        _topBoundaryPx = uiManager->GetTopBoundaryPx();
        _botClearancePx = uiManager->GetBottomClearancePx();
        camera().SetViewport(uiManager->GetViewportRect());
    }
    _initBoundariesMin = -kBoundaryShare * imageSize;
    _initBoundariesMax = kBoundaryShare * imageSize;

    // The view reaches under the top bar and the bottom panel's rounded top; the picture's height fits between them.
    const float clearShare = 1 - (_topBoundaryPx + _botClearancePx) / (GetScreen().size().y - _botBoundaryPx);
    // The orthographic size is half the view's height, so the share of one half fits the larger
    // need exactly. A 10 by 10 picture with a clear share of 0.8 and an aspect of 0.5 needs
    // max(12.5, 20), which gives a phone a maxZoom of 10 and a minZoom of 1.
    maxZoom =
        FramingShare(DeviceUtils::GetPhoneType()) * std::max(imageSize.y / clearShare, imageSize.x / camera().aspect());
    minZoom = maxZoom / kZoomRange;
    camera().SetOrthographicSize(maxZoom);
    ComputeCamBoundaries();
    object().SetPosition(StartPosition());
    ignoreSpring = false;
}

void CustomTouchCamera::Reframe() {
    // A zero size means that Init has not run yet, so there is nothing to frame.
    if (_imageSize == Vec2(0, 0) || !IsEnabled()) return;
    // The zoom ratio and the position are read now because Init overwrites both.
    const float zoom = GetScaleFactor();
    const Vec3 position = object().position();
    Init(_imageSize);
    // A fully zoomed-out camera keeps Init's new framing. Otherwise the ratio is applied to the
    // new maxZoom: 0.4 of 12 gives a size of 4.8.
    if (zoom >= 1) return;
    camera().SetOrthographicSize(zoom * maxZoom);
    object().SetPosition(position);
}

void CustomTouchCamera::FollowViewport() {
    if (!uiManager) return;
    const Rect before = camera().PixelRect();
    camera().SetViewport(uiManager->GetViewportRect());
    const Rect after = camera().PixelRect();
    // The world size of a pixel is what must stay constant. At size 10 and 1000 pixels it is 0.02
    // units; a viewport of 800 pixels then needs size 8, and a centre that moved up by 100 pixels
    // moves the camera up by 2 units.
    const float unitsPerPixel = 2 * camera().orthographicSize() / before.height;
    camera().SetOrthographicSize(unitsPerPixel * after.height / 2);
    object().SetPosition(object().position() + Vec3((after.center() - before.center()) * unitsPerPixel, 0));
}

void CustomTouchCamera::RefreshCamera() {
    // A tween left running would overwrite the size and position set below.
    KillCameraTweens();
    StopMoving();
    object().SetPosition(StartPosition());
    ignoreSpring = false;
    camera().SetOrthographicSize(maxZoom);
    // Enabling comes before Reframe, which returns early on a disabled camera.
    SetEnabled(true);
    // The viewport and the banner may have changed while it was disabled.
    Reframe();
    ShowZoomButton();
}

void CustomTouchCamera::DoZoomOut(Action onComplete) {
    KillCameraTweens();
    StopMoving();
    PlayClickSound();

    // Longer zoom-outs take longer, with a lower limit: from 1 to 10 takes 9 / 7, about 1.29
    // seconds, while from 8 to 10 is raised from 0.29 to 0.5.
    const float seconds = std::max((maxZoom - camera().orthographicSize()) / kZoomOutSpeed, kShortestZoomOut);
    TweenOrthographicSize(camera(), maxZoom, seconds)
        .SetEase(Ease::OutSine)
        .OnStart([this] { ignoreSpring = true; })
        .OnUpdate([this] { UpdateNumbersZoom(); })
        .OnComplete([this, onComplete = std::move(onComplete)] {
            updateZoomButton(false);
            ComputeCamBoundaries();
            if (onComplete) onComplete();
        })
        .OnKill([this] {
            // When a pinch or a refresh cuts the zoom-out short, clamping has to come back with
            // limits that fit the size reached so far.
            ignoreSpring = false;
            ComputeCamBoundaries();
        });
    // The same duration makes the position arrive together with the size.
    TweenPosition(object(), StartPosition(), seconds);
}

void CustomTouchCamera::KillCameraTweens() {
    KillTweens(camera());
    KillTweens(object());
}

float CustomTouchCamera::GetScaleFactor() const {
    return camera().orthographicSize() / maxZoom;
}

float CustomTouchCamera::GetOffsetByOrthoSize(float orthographicSize) const {
    // Half the difference in pixels times the units per pixel, 2 * size / height; the twos cancel.
    // With 200 pixels on top, 100 below, a height of 1000 and size 10, the offset is 1 unit. It is
    // negative when the bottom takes more.
    return orthographicSize * (_topBoundaryPx - _botClearancePx) / (GetScreen().size().y - _botBoundaryPx);
}

void CustomTouchCamera::SubscribeZoomButton(const Owner& owner, std::function<void(bool)> callback) {
    updateZoomButton.Add(owner, std::move(callback));
}

void CustomTouchCamera::UpdateNumbersZoom() {
    // For limits of 1 and 10, a size of 5.5 lies halfway and gives a label threshold of about
    // 0.166.
    const float zoomedOut = Clamp01((camera().orthographicSize() - minZoom) / (maxZoom - minZoom));
    updateZoomAction(glm::mix(kSmallestLabelZoomedIn, kSmallestLabelZoomedOut, zoomedOut));
}

void CustomTouchCamera::ShowZoomButton() {
    updateZoomButton(maxZoom - camera().orthographicSize() > kZoomButtonThreshold);
}

void CustomTouchCamera::InputLongTapProgress(float progress, Vec2 position) {
    onLongTapProgress(progress);
    // Progress arrives clamped, so the exact comparisons do match. A resting finger reports 0 on
    // each frame of the delay and 1 on each frame after the long-tap time, so these events can
    // repeat.
    if (progress == 0) onLongTapStart(position, GetScaleFactor());
    if (progress == 1) onLongTap(position);
}

void CustomTouchCamera::StopLongTap() {
    onLongTapProgress(0);
    InputControllerOnDragStop({0, 0}, {0, 0});
}

Vec3 CustomTouchCamera::GetClampToBoundaries(Vec3 position, bool includeSpringBackMargin) const {
    return ignoreSpring ? position : PanZoomCamera::GetClampToBoundaries(position, includeSpringBackMargin);
}

Vec2 CustomTouchCamera::ComputeOverdragSpringBackVector(Vec3 position, Vec2 margin, Vec2& velocity) const {
    return ignoreSpring ? Vec2(0, 0) : PanZoomCamera::ComputeOverdragSpringBackVector(position, margin, velocity);
}

void CustomTouchCamera::ComputeCamBoundaries() {
    const float size = camera().orthographicSize();
    const Vec2 keptInside = Vec2(size * camera().aspect(), size) * kViewShareKeptInside;
    const Vec2 framed(0, GetOffsetByOrthoSize(size));
    // The limits lie equally far from the framed position, and min and max keep that position
    // reachable at any zoom. Zooming in widens them: for a picture 10 wide and an aspect of 0.5,
    // the lower x limit is -4.25 at size 10 and -5.25 at size 2.
    _minPosition = glm::min(framed, _initBoundariesMin + keptInside);
    _maxPosition = glm::max(framed, 2.0f * framed + _initBoundariesMax - keptInside);
}

void CustomTouchCamera::InputControllerOnDragStart(Vec2 start, bool isLongTap) {
    _isLongTapDrag = isLongTap;
    onLongTapProgress(isLongTap ? 1 : 0);
    if (isLongTap) onLongTap(start);
    PanZoomCamera::InputControllerOnDragStart(start, isLongTap);
}

void CustomTouchCamera::InputControllerOnDragUpdate(Vec2 start, Vec2 current, Vec2 correctionOffset) {
    if (IsPipetteAtWork() && !isDraggingSceneObject) return;
    PanZoomCamera::InputControllerOnDragUpdate(start, current, correctionOffset);
}

void CustomTouchCamera::InputControllerOnDragStop(Vec2 position, Vec2 momentum) {
    // The base class still has to hear that the drag ended, but without momentum, so that the
    // picture does not coast away from under the pipette.
    PanZoomCamera::InputControllerOnDragStop(position, IsPipetteAtWork() ? Vec2(0, 0) : momentum);
    _isLongTapDrag = false;
    onLongTapProgress(0);
}

void CustomTouchCamera::InputControllerOnPinchStart() {
    // The player takes over from a zoom-out that is still under way.
    KillCameraTweens();
    if (!_isLongTapDrag) onLongTapProgress(0);
    PanZoomCamera::InputControllerOnPinchStart();
}

void CustomTouchCamera::InputControllerOnPinchUpdate(PinchStep step) {
    PanZoomCamera::InputControllerOnPinchUpdate(step);
    UpdateNumbersZoom();
}

void CustomTouchCamera::InputControllerOnPinchStop() {
    onLongTapProgress(0);
    PanZoomCamera::InputControllerOnPinchStop();
    // The button is judged once the pinch is over, whereas the labels follow its every step.
    ShowZoomButton();
}

void CustomTouchCamera::InputControllerOnInputClick(Vec2 position, bool /*isDoubleClick*/, bool isLongTap) {
    // Long taps go out through onLongTap instead, and a disabled camera drops taps.
    if (!isLongTap && IsEnabled()) onTap(camera().ScreenToWorld(position), kTapTolerance);
}

Vec3 CustomTouchCamera::StartPosition() const {
    return {0, GetOffsetByOrthoSize(maxZoom), kCameraZ};
}

bool CustomTouchCamera::IsPipetteAtWork() const {
    return pipetteManager && pipetteManager->OwnsTouch();
}

}  // namespace Tessarune::Coloring
