#pragma once

#include "engine/scene/UiRect.h"

namespace Tessarune {
class Canvas;
}

namespace Tessarune::Core {
class DeviceCanvasScaler;
}

namespace Tessarune::Coloring {

class FreeModeUiManager;

/// Turns the colouring canvas's layout into numbers for the cameras, shows and hides the controls, and owns the
/// zoom-out button. Lives as long as the scene.
class GeneralUiManager : public Component {
public:
    Handle<Canvas> canvas;
    Handle<Core::DeviceCanvasScaler> canvasScaler;
    Handle<Core::DeviceCanvasScaler> finishCanvasScaler;
    /// The picture keeps clear of its touch targets while the controls show.
    Handle<UiRect> topPanel;
    /// Hangs from the top panel when the debug panel is switched on. It floats over the picture, which does not make
    /// room for it.
    Handle<SceneObject> debugDrawer;
    /// Its height is the band that the picture's camera leaves free while the controls show. The picture also keeps
    /// clear of the touch targets that stand out above it.
    Handle<UiRect> bottomPanel;
    Handle<Button> zoomOutButton;
    Handle<FreeModeUiManager> freeModeUi;

    void ShowUi();
    void HideUi();

    /// Everything above the bottom panel, as shares of the screen.
    Rect GetViewportRect() const;
    /// How far the camera must stand above a picture, as a share of its orthographic size, to show it at this height
    /// above the canvas's middle.
    float GetImageOffset(float imageLocalPosY) const;
    float GetBottomBoundaryPx() const;
    /// In pixels from the screen's top edge: down to the lowest touch target of the top panel, the debug drawer aside,
    /// or only the top inset while the controls hide.
    float GetTopBoundaryPx() const;
    /// In pixels from the bottom panel's top edge up to the highest of its touch targets; none while the controls hide.
    float GetBottomClearancePx() const;

    void SetZoomButtonActive(bool active);
    void SubscribeZoomOutButton(const Owner& owner, Action callback);

    void OnStart() override;

private:
    float ReservedHeight() const;

    Vec2 _canvasSize{1, 1};
    bool _isUiHidden = false;
};

}  // namespace Tessarune::Coloring
