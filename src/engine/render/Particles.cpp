/*
 * Simulates and paints one burst. Play creates all the particles at once and gives later ones a
 * negative age, so that they wait for their turn. Advance ages them, moves those that have started
 * and erases those whose life is over; once the list is empty, the burst no longer plays. Paint
 * changes no particle: it works out size, fade and flutter from age and angle.
 */
#include "engine/render/Particles.h"

#include "engine/base/Random.h"
#include "engine/render/Painter.h"

namespace Tessarune {

void Particles::Play(const ParticleSettings& settings) {
    _settings = settings;
    _particles.clear();
    // Without colours the random index below would have no valid range. The burst stays empty and
    // so counts as finished.
    if (settings.colors.empty()) return;

    Random& random = GetRandom();
    const auto within = [&random](Vec2 range) { return random.Range(range.x, range.y); };
    for (int i = 0; i < settings.count; ++i) {
        const float direction = within(settings.direction) * kRadiansPerDegree;
        // The negative age is the wait before a particle starts: with a count of 4 over 1 second,
        // the ages are 0, -0.25, -0.5 and -0.75.
        _particles.push_back({
            .position = Vec2{random.Value() - 0.5f, random.Value() - 0.5f} * settings.area,
            .velocity = Vec2(std::cos(direction), std::sin(direction)) * within(settings.speed),
            .color = settings.colors[random.Int(0, static_cast<int>(settings.colors.size()) - 1)],
            .size = within(settings.size),
            .age = -settings.emitSeconds * static_cast<float>(i) / static_cast<float>(settings.count),
            .lifetime = within(settings.lifetime),
            .angle = settings.spin == 0 ? 0 : random.Range(0, 360),
            .spin = random.Range(-settings.spin, settings.spin),
        });
    }
}

void Particles::Advance(float seconds) {
    // Exponential decay makes the loss from drag independent of the frame rate: two steps of 0.1
    // seconds keep the same share as one of 0.2.
    const float speedKept = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        if (particle.age <= 0) continue;
        particle.velocity = (particle.velocity + _settings.gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Paint(Painter& painter) const {
    // How much faster a slip turns over than it turns around.
    constexpr float kFlutterRate = 2.3f;
    const Affine local = painter.state.transform;
    for (const Particle& particle : _particles) {
        if (particle.age < 0) continue;
        const float life = particle.age / particle.lifetime;
        // With fadeFrom at 0.6, a particle is opaque up to life 0.6 and half faded at 0.8, as 0.2
        // / 0.4 is 0.5. The lower bound avoids a division by zero when fadeFrom is 1.
        const float opacity = Clamp01((1 - life) / std::max(1 - _settings.fadeFrom, 1e-3f));
        const float flutter = std::abs(std::cos(particle.angle * kFlutterRate * kRadiansPerDegree));
        const Vec2 size =
            Vec2(1, _settings.aspect * flutter) * particle.size * glm::mix(1.0f, _settings.endScale, life);

        painter.state.transform = local * Affine::From(particle.position, {1, 1}, particle.angle);
        const auto draw = [&](Vec2 extent, Color color) {
            painter.DrawBox({Rect::FromCenter({0, 0}, extent), color.WithAlpha(color.a * opacity),
                             std::min(extent.x, extent.y) * _settings.roundness});
        };
        // The rim lies beneath, so it must be drawn first. It adds its share on both sides: 0.1
        // makes the white shape 1.2 times as large.
        if (_settings.rim > 0) draw(size * (1 + 2 * _settings.rim), kWhite);
        draw(size, particle.color);
    }
    painter.state.transform = local;
}

}  // namespace Tessarune
