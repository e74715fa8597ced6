#include "coloring/ui/GeneralUiManager.h"

#include <limits>

#include "coloring/palettes/FreeModeUiManager.h"
#include "core/layout/DeviceCanvasScaler.h"
#include "engine/base/Screen.h"
#include "engine/ui/Button.h"

namespace Tessarune::Coloring {
namespace {

/// The lowest and the highest screen row at which the object, or anything in it, takes a tap. A touch target can reach
/// past its button's drawn edge.
Vec2 TouchedRows(const SceneObject& object, const SceneObject* skipped) {
    constexpr float kNowhere = std::numeric_limits<float>::infinity();
    Vec2 rows(kNowhere, -kNowhere);
    if (&object == skipped || !object.IsActive()) return rows;
    if (const UiRect* rect = object.FindRect(); rect && rect->catchesInput) {
        const Rect touched = object.LocalToWorld().Apply(rect->bounds().Grown(rect->hitMargin));
        rows = {touched.y, touched.max().y};
    }
    for (const SceneObject* child : object.Children()) {
        const Vec2 inner = TouchedRows(*child, skipped);
        rows = {std::min(rows.x, inner.x), std::max(rows.y, inner.y)};
    }
    return rows;
}

}  // namespace

void GeneralUiManager::OnStart() {
    _canvasSize = canvasScaler->GetCanvasSize();
}

void GeneralUiManager::ShowUi() {
    _isUiHidden = false;
    if (freeModeUi) freeModeUi->ShowUi();
}

void GeneralUiManager::HideUi() {
    _isUiHidden = true;
    if (freeModeUi) freeModeUi->HideUi();
}

// The finish screen's frame reaches down to where the palette was, and the picture must be able to glide there.
float GeneralUiManager::ReservedHeight() const {
    return _isUiHidden ? 0 : bottomPanel->height();
}

Rect GeneralUiManager::GetViewportRect() const {
    return {0, ReservedHeight() / _canvasSize.y, 1, 1};
}

float GeneralUiManager::GetImageOffset(float imageLocalPosY) const {
    return -(imageLocalPosY - ReservedHeight() / 2) / (_canvasSize.y / 2) / (1 - GetViewportRect().y);
}

float GeneralUiManager::GetBottomBoundaryPx() const {
    return ReservedHeight() * GetScreen().size().y / canvasScaler->GetCanvasHeight();
}

float GeneralUiManager::GetTopBoundaryPx() const {
    const Screen& screen = GetScreen();
    if (_isUiHidden || !topPanel) return screen.topInset;
    return std::max(screen.size().y - TouchedRows(topPanel->object(), debugDrawer.get()).x, screen.topInset);
}

float GeneralUiManager::GetBottomClearancePx() const {
    if (_isUiHidden) return 0;
    // The zoom-out button floats over the picture on purpose, and only while it is zoomed in.
    const SceneObject* zoomOut = zoomOutButton ? &zoomOutButton->object() : nullptr;
    const float top = TouchedRows(bottomPanel->object(), zoomOut).y;
    return std::max(top - bottomPanel->ScreenBounds().max().y, 0.0f);
}

void GeneralUiManager::SetZoomButtonActive(bool active) {
    if (zoomOutButton) zoomOutButton->object().SetActive(active);
}

void GeneralUiManager::SubscribeZoomOutButton(const Owner& owner, Action callback) {
    if (zoomOutButton && callback) zoomOutButton->onClick.Add(owner, std::move(callback));
}

}  // namespace Tessarune::Coloring
