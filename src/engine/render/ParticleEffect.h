#pragma once

#include "engine/render/Particles.h"
#include "engine/render/Renderable.h"

namespace Tessarune {

/// A burst of particles in the world. It moves and scales with its object.
class ParticleEffect : public Renderable {
public:
    /// Read by the next Play.
    ParticleSettings settings;

    void SetStartColor(Color color) { settings.colors = {color}; }
    void Play() { _particles.Play(settings); }
    bool IsPlaying() const { return _particles.IsPlaying(); }

    void OnUpdate() override;
    void OnDisabled() override { _particles.Stop(); }
    void Paint(Painter& painter) override { _particles.Paint(painter); }

private:
    Particles _particles;
};

}  // namespace Tessarune
