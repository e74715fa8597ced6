/*
 * Hands out particle effects from a stack of idle ones. Spawn takes an effect through TakeIdle,
 * which falls back to Create when the stack has none to give, then plays it and starts a timer;
 * the timer ends in Despawn, which switches the effect off and puts it back on the stack.
 */
#include "coloring/fills/SplashesPool.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kSplashSeconds = 2;
/// The share of a splash's size that does not shrink with the view, so that zooming in makes it a little larger.
constexpr float kFixedShare = 0.25f;

}  // namespace

void SplashesPool::Preload(int amount) {
    for (int i = 0; i < amount; ++i) _inactive.emplace_back(Create());
}

ParticleEffect& SplashesPool::Spawn(Vec3 position, float scaleFactor, Color32 color) {
    ParticleEffect& effect = TakeIdle();
    effect.SetStartColor(color);
    effect.object().SetLocalPosition({position.x, position.y, 0});
    // The mix is 0.25 + 0.75 * scaleFactor: at 0.5 it gives 0.625, which with an _initScale of 0.2
    // makes a scale of 0.125.
    effect.object().SetLocalScale(glm::mix(kFixedShare, 1.0f, scaleFactor) * _initScale);
    effect.object().SetActive(true);
    effect.Play();
    StartRoutine(ReturnToPoolAfterDelay(effect, kSplashSeconds));
    return effect;
}

Routine SplashesPool::ReturnToPoolAfterDelay(Handle<ParticleEffect> effect, float delay) {
    co_await Seconds(delay);
    // The effect may have been destroyed during the wait.
    if (effect) Despawn(*effect);
}

void SplashesPool::Despawn(ParticleEffect& effect) {
    effect.object().SetActive(false);
    _inactive.emplace_back(effect);
}

ParticleEffect& SplashesPool::Create() {
    ParticleEffect& effect = splashTemplate.Instantiate(object(), false);
    effect.object().SetName(fmt::format("{} ({})", splashTemplate.name, _nextId++));
    return effect;
}

ParticleEffect& SplashesPool::TakeIdle() {
    while (!_inactive.empty()) {
        const Handle<ParticleEffect> effect = _inactive.back();
        _inactive.pop_back();
        if (effect && !effect->IsPlaying()) return *effect;
    }
    return Create();
}

}  // namespace Tessarune::Coloring
