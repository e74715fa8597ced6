#include "coloring/ui/GeneralUiManager.h"

#include "coloring/palettes/FreeModeUiManager.h"
#include "core/layout/DeviceCanvasScaler.h"
#include "engine/base/Screen.h"
#include "engine/ui/Button.h"

namespace Tessarune::Coloring {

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
    return GetScreen().topInset;
}

void GeneralUiManager::SetZoomButtonActive(bool active) {
    if (zoomOutButton) zoomOutButton->object().SetActive(active);
}

void GeneralUiManager::SubscribeZoomOutButton(const Owner& owner, Action callback) {
    if (zoomOutButton && callback) zoomOutButton->onClick.Add(owner, std::move(callback));
}

}  // namespace Tessarune::Coloring
