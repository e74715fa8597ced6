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
    if (freeModeUi) freeModeUi->ShowUi();
}

void GeneralUiManager::HideUi() {
    if (freeModeUi) freeModeUi->HideUi();
}

Rect GeneralUiManager::GetViewportRect() const {
    return {0, bottomPanel->height() / _canvasSize.y, 1, 1};
}

float GeneralUiManager::GetImageOffset(float imageLocalPosY) const {
    return -(imageLocalPosY - bottomPanel->height() / 2) / (_canvasSize.y / 2) / (1 - GetViewportRect().y);
}

float GeneralUiManager::GetBottomBoundaryPx() const {
    return bottomPanel->height() * GetScreen().size().y / canvasScaler->GetCanvasHeight();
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
