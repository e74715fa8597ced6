#pragma once

#include "engine/base/Clock.h"
#include "engine/render/Particles.h"
#include "engine/ui/Graphic.h"

namespace Tessarune {

/// A burst of particles on a canvas, around its object's pivot.
class UiParticles : public Graphic {
public:
    /// Read by the next Play.
    ParticleSettings settings;

    void Play() { _particles.Play(settings); }
    bool IsPlaying() const { return _particles.IsPlaying(); }

    void OnUpdate() override {
        if (!IsPlaying()) return;
        _particles.Advance(DeltaTime());
        ++Changes::ui;
    }
    void OnDisabled() override { _particles.Stop(); }
    void Paint(Painter& painter, const Rect&) override { _particles.Paint(painter); }

private:
    Particles _particles;
};

}  // namespace Tessarune
