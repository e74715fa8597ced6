#pragma once

#include "engine/scene/SceneObject.h"

namespace Tessarune {

/// Cuts its children off at its rectangle, for drawing and for pointers.
class Mask : public Component {
public:
    explicit Mask(float cornerRadius = 0) : _cornerRadius(cornerRadius) {}

    float cornerRadius() const { return _cornerRadius; }

    void OnAttached() override { rect().roles.mask = this; }

private:
    float _cornerRadius;
};

}  // namespace Tessarune
