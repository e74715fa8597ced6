#pragma once

#include "coloring/camera/CustomTouchCamera.h"

namespace Tessarune::Common {

/// Switches the picture's camera on and off from a button. Going off, the camera returns to the whole picture.
class CameraToggle : public Component {
public:
    Handle<Coloring::CustomTouchCamera> touchCamera;

    void OnClick() {
        _currentState = !_currentState;
        touchCamera->SetEnabled(_currentState);
        if (!_currentState) touchCamera->FinishColoring();
    }

private:
    bool _currentState = false;
};

}  // namespace Tessarune::Common
