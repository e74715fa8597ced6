#pragma once

#include "coloring/camera/CameraFocus.h"
#include "coloring/camera/CustomTouchCamera.h"

namespace Tessarune::Coloring {

/// Zooms the picture's camera in on one spot, keeping the labels and the zoom-out button in step.
class CustomFocusTool : public CameraFocus {
public:
    void FocusOnPosition(Vec3 position);

    void OnCreated() override;

protected:
    void UpdateTransform(float progress) override;

private:
    Handle<CustomTouchCamera> _touchCamera;
};

}  // namespace Tessarune::Coloring
