#include "engine/render/Camera.h"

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
    return Rect::FromCorners(glm::round(_viewport.min() * screen.size()), glm::round(_viewport.max() * screen.size()))
        .Intersection(screen.bounds());
}

Rect Camera::WorldBounds() const {
    return Rect::FromCenter(Vec2(object().position()), Vec2(aspect(), 1) * (2 * _orthographicSize));
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Rect pixels = PixelRect();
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
    ++Changes::ui;
}

Image Camera::RenderToImage() const {
    if (!_target) throw std::logic_error("A camera needs a target to render on request");
    Image image(_target->width(), _target->height());
    RenderTarget strip(image.width, kStripHeight);
    for (int row = 0; row < image.height; row += kStripHeight) RenderStrip(image, row, strip);
    return image;
}

void Camera::RenderStrip(Image& image, int firstRow, RenderTarget& strip) const {
    if (!_target) throw std::logic_error("A camera needs a target to render on request");
    const Rect view = WorldBounds();
    const float unitsPerRow = view.height / static_cast<float>(image.height);
    const float bottom = view.max().y - static_cast<float>(firstRow + kStripHeight) * unitsPerRow;
    GetRenderer().RenderView(*this, {view.x, bottom, view.width, kStripHeight * unitsPerRow}, strip);
    const int rows = std::min(kStripHeight, image.height - firstRow);
    std::copy_n(strip.ReadPixels().pixels.begin(), rows * image.width, image.pixels.begin() + firstRow * image.width);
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
