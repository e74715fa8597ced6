/*
 * Glides the camera from its present place and zoom to a target, packing x, y and orthographic
 * size into one vector so that a single progress value moves all three together.
 */
#include "coloring/camera/CameraFocus.h"

#include "engine/tween/Tween.h"

namespace Tessarune::Coloring {

void CameraFocus::OnCreated() {
    _camera = object().Get<PanZoomCamera>();
}

void CameraFocus::FocusOn(Vec3 position, float orthographicSize) {
    _from = {Vec2(object().position()), _camera->camera().orthographicSize()};
    _to = {Vec2(position), std::clamp(orthographicSize, _camera->minZoom, _camera->maxZoom)};
    KillTweens(*this);
    Tween::Run(*this, transitionSeconds, [this](float progress) {
        UpdateTransform(progress);
    }).SetEase(Ease::InOutSine);
}

void CameraFocus::UpdateTransform(float progress) {
    const Vec3 view = glm::mix(_from, _to, progress);
    // The size goes in first, because the boundaries are worked out for the present size and the
    // clamp below relies on them.
    _camera->camera().SetOrthographicSize(view.z);
    _camera->ComputeCamBoundaries();
    object().SetPosition(_camera->GetClampToBoundaries({view.x, view.y, object().position().z}, true));
}

}  // namespace Tessarune::Coloring
