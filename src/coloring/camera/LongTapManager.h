#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace Tessarune::Coloring {

/// The ring that fills under a resting finger.
class LongTapManager : public Component {
public:
    static inline const PropertyId SliderValue = ShaderProperty("_SliderValue");

    /// Draws a quad as the ring, in the material's colour.
    static const Shader& RingShader();

    /// The ring; it has a mesh renderer.
    Handle<SceneObject> longTapTransform;
    Handle<Camera> mainCamera;

    Event<> onLongTapStarted;
    Event<> onLongTapFinished;

    /// The action gets the point and a hit tolerance, in world units.
    void Init(std::function<void(Vec2, float)> longTapAction) { _longTapAction = std::move(longTapAction); }

    void SetProgress(float progress);
    /// The camera's zoom ratio as the scale keeps the ring's size on the screen.
    void StartLongTap(Vec2 initScreenPosition, float scale);
    void DoLongTap(Vec3 screenPosition);

    void OnCreated() override;

private:
    Vec2 PlaceRingAt(Vec2 screenPosition);
    Routine LongTapActionCo(Vec2 point);

    MaterialPtr _progressMaterial;
    float _prevProgress = 0;
    Vec2 _initScale{1, 1};
    std::function<void(Vec2, float)> _longTapAction;
};

}  // namespace Tessarune::Coloring
