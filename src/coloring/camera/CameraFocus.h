#pragma once

#include "coloring/camera/PanZoomCamera.h"

namespace Tessarune::Coloring {

/// Glides the touch camera on its object to a place and a zoom.
class CameraFocus : public Component {
public:
    float transitionSeconds = 0.5f;

    /// The camera keeps its own z.
    void FocusOn(Vec3 position, float orthographicSize);

    void OnCreated() override;

protected:
    /// One step of the transition, from 0 to 1.
    virtual void UpdateTransform(float progress);

    Handle<PanZoomCamera> _camera;

private:
    /// The position's x and y, then the orthographic size.
    Vec3 _from{0, 0, 0};
    Vec3 _to{0, 0, 0};
};

}  // namespace Tessarune::Coloring
