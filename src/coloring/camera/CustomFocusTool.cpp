/*
 * Picks a zoom for one spot and hands it to the base class's glide, refreshing the labels and the
 * zoom-out button at each step.
 */
#include "coloring/camera/CustomFocusTool.h"

#include "core/GameManager.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kLargestFocusSize = 1.5f;
constexpr float kRoomAroundBoundary = 1.5f;
constexpr float kTabletFactor = 2;

}  // namespace

void CustomFocusTool::OnCreated() {
    CameraFocus::OnCreated();
    _touchCamera = dynamic_cast<CustomTouchCamera*>(_camera.get());
}

void CustomFocusTool::FocusOnPosition(Vec3 position) {
    const Vec2 boundary = _touchCamera->boundaryMin;
    const float wanted = kRoomAroundBoundary * std::max(boundary.y, boundary.x * _touchCamera->camera().aspect());
    // The cap is applied last, so it wins over minZoom. If 2 is wanted the size becomes 1.5; a
    // tablet then asks for 3, which FocusOn still clamps to maxZoom.
    const float size = std::min(kLargestFocusSize, std::max(_touchCamera->minZoom, wanted));
    position.y -= _touchCamera->GetOffsetByOrthoSize(size);
    FocusOn(position, GameManager::Instance->config.isTablet ? kTabletFactor * size : size);
}

void CustomFocusTool::UpdateTransform(float progress) {
    CameraFocus::UpdateTransform(progress);
    _touchCamera->UpdateNumbersZoom();
    _touchCamera->ShowZoomButton();
}

}  // namespace Tessarune::Coloring
