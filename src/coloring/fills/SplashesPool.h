#pragma once

#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"

namespace Tessarune::Coloring {

/// Plays a small splash at every fill. Splashes are children of its object and are reused; the pool grows as needed.
class SplashesPool : public Component {
public:
    int initPoolCapacity = 12;
    ObjectTemplate<ParticleEffect> splashTemplate;

    void Preload(int amount);
    /// The scale factor is the camera's size as a share of its largest.
    ParticleEffect& Spawn(Vec3 position, float scaleFactor, Color32 color);
    Routine ReturnToPoolAfterDelay(Handle<ParticleEffect> effect, float delay);
    void Despawn(ParticleEffect& effect);

    void OnStart() override { Preload(initPoolCapacity); }

private:
    ParticleEffect& Create();
    ParticleEffect& TakeIdle();

    int _nextId = 1;
    std::vector<Handle<ParticleEffect>> _inactive;
    float _initScale = 0.2f;
};

}  // namespace Tessarune::Coloring
