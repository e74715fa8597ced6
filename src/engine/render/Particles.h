#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace Tessarune {

class Painter;

/// One burst of small dots or tumbling slips, in the local units of whatever shows it. Pairs are least and most.
struct ParticleSettings {
    int count = 12;
    /// Particles leave one after another over this many seconds.
    float emitSeconds = 0;
    Vec2 lifetime{0.4f, 0.7f};
    /// They start anywhere in a box of this size around the origin.
    Vec2 area{0, 0};
    /// Degrees, anticlockwise from the x axis.
    Vec2 direction{0, 360};
    Vec2 speed{1, 2};
    Vec2 gravity{0, 0};
    /// The rate at which speed is lost, per second.
    float drag = 0;
    Vec2 size{0.1f, 0.2f};
    /// The size at the end of a life, as a share of the first.
    float endScale = 1;
    /// Height over width.
    float aspect = 1;
    /// The corner radius as a share of the shorter side: 0.5 is round.
    float roundness = 0.5f;
    /// A white edge, as a share of the size, which shows a particle over its own colour.
    float rim = 0;
    /// Degrees a second, either way. Spinning particles also flutter like paper.
    float spin = 0;
    /// The share of a life after which a particle fades.
    float fadeFrom = 0.6f;
    /// Each particle takes one at random.
    std::vector<Color> colors{kWhite};
};

/// The particles of one burst. ParticleEffect shows them in the world and UiParticles on a canvas.
class Particles {
public:
    void Play(const ParticleSettings& settings);
    void Stop() { _particles.clear(); }
    bool IsPlaying() const { return !_particles.empty(); }

    void Advance(float seconds);
    void Paint(Painter& painter) const;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float age;
        float lifetime;
        float angle;
        float spin;
    };

    ParticleSettings _settings;
    std::vector<Particle> _particles;
};

}  // namespace Tessarune
