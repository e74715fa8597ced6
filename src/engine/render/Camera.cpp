/*
 * Maps between the world and the pixels of a camera's screen area or target, and has the Renderer
 * draw it on request. The setters go through Changes::Assign with the world's changes. PixelRect
 * is the base of the mapping: aspect, WorldBounds and both point conversions follow from it.
 * RenderToImage joins the strips that RenderStrip draws one by one.
 */
#include "engine/render/Camera.h"

#include <optional>

#include "engine/base/Changes.h"
#include "engine/base/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Tessarune {

void Camera::SetOrthographicSize(float size) {
    Changes::Assign(Changes::world, _orthographicSize, size);
}

void Camera::SetViewport(Rect viewport) {
    Changes::Assign(Changes::world, _viewport, viewport);
}

void Camera::SetCullingMask(std::uint32_t mask) {
    Changes::Assign(Changes::world, _cullingMask, mask);
}

void Camera::SetBackground(Color color) {
    Changes::Assign(Changes::world, _background, color);
}

void Camera::SetTarget(RenderTargetPtr target) {
    Changes::Assign(Changes::world, _target, target);
}

Rect Camera::PixelRect() const {
    if (_target) return Rect::FromCorners({0, 0}, Vec2(_target->width(), _target->height()));
    const Screen& screen = GetScreen();
    // Corners are rounded, not sizes, so viewports that share an edge meet without a gap or
    // overlap: on a screen 1001 wide, an edge at 0.3 is pixel 300 for both.
    return Rect::FromCorners(glm::round(_viewport.min() * screen.size()), glm::round(_viewport.max() * screen.size()))
        .Intersection(screen.bounds());
}

Rect Camera::WorldBounds() const {
    // With a size of 5 and an area of 800 by 400 pixels, the view is 20 by 10 units.
    return Rect::FromCenter(Vec2(object().position()), Vec2(aspect(), 1) * (2 * _orthographicSize));
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Rect pixels = PixelRect();
    // The height alone sets the scale for both axes. At size 5 and 400 pixels, a pixel is 0.025
    // units, so a point 40 pixels from the centre lies 1 unit away.
    return Vec2(object().position()) + (point - pixels.center()) * (2 * _orthographicSize / pixels.height);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Rect pixels = PixelRect();
    return pixels.center() + (point - Vec2(object().position())) * (pixels.height / (2 * _orthographicSize));
}

void Camera::Render() {
    if (!_target) throw std::logic_error("A camera needs a target to render on request");
    GetRenderer().RenderCamera(*this, *_target);
    // A large target's samples are tens of megabytes, too much to keep for a picture now and then.
    if (!IsActiveAndEnabled()) _target->ReleaseMultisampled();
    // Drawing goes through no setter, so the change is counted by hand.
    ++Changes::ui;
}

Image Camera::RenderToImage(RenderTarget* strip) const {
    if (!_target) throw std::logic_error("A camera needs a target to render on request");
    std::optional<RenderTarget> ownStrip;
    if (!strip) strip = &ownStrip.emplace(_target->width(), kStripHeight);
    Image image;
    image.width = _target->width();
    image.height = _target->height();
    // Its memory is taken as the rows come.
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    // A target 600 high takes strips from rows 0, 256 and 512.
    for (int row = 0; row < image.height; row += kStripHeight) {
        const Image rows = RenderStrip(row, *strip);
        image.pixels.insert(image.pixels.end(), rows.pixels.begin(), rows.pixels.end());
    }
    return image;
}

Image Camera::RenderStrip(int firstRow, RenderTarget& strip) const {
    if (!_target) throw std::logic_error("A camera needs a target to render on request");
    const Rect view = WorldBounds();
    const float unitsPerRow = view.height / static_cast<float>(_target->height());
    // Row 0 is at the top of the view. The strip keeps its full height even when it reaches below
    // the view, so that the scale stays the same for the last one.
    const float bottom = view.max().y - static_cast<float>(firstRow + kStripHeight) * unitsPerRow;
    GetRenderer().RenderView(*this, {view.x, bottom, view.width, kStripHeight * unitsPerRow}, strip);
    Image rows = strip.ReadPixels();
    // Of the strip from row 512 of 600, only the first 88 rows belong to the image; the resize
    // drops the rest. `firstRow` must lie within the target.
    rows.height = std::min(kStripHeight, _target->height() - firstRow);
    rows.pixels.resize(static_cast<std::size_t>(rows.width) * rows.height);
    return rows;
}

void Camera::OnAttached() {
    GetRenderer().Register(*this);
}

Tween TweenOrthographicSize(Camera& camera, float end, float seconds) {
    return Tween::To(
        camera, [&camera] { return camera.orthographicSize(); },
        [&camera](float size) { camera.SetOrthographicSize(size); }, end, seconds);
}

}  // namespace Tessarune
