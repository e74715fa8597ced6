#include "engine/tween/TweenRunner.h"

#include "engine/base/Log.h"

namespace Tessarune {
namespace {

// Frame times add up with rounding errors; without this, a tween of whole frames would often take one more.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void TweenState::Call(const Action& action) const {
    if (action && *target) Guarded("a tween callback", action);
}

void TweenState::Advance(double seconds) {
    elapsed += seconds;
    if (!IsActive() || elapsed + kTimeSlack < delay) return;
    if (!std::exchange(hasStarted, true)) Call(onStart);
    if (!IsActive()) return;

    const bool isOver = elapsed + kTimeSlack >= delay + duration;
    if (apply) {
        const float progress = isOver ? 1 : Evaluate(ease, static_cast<float>((elapsed - delay) / duration), overshoot);
        Guarded("a tween", [&] { apply(progress); });
    }
    Call(onUpdate);
    if (!isOver || !IsActive()) return;

    hasEnded = true;
    for (const auto& weakPart : parts) {
        if (const auto part = weakPart.lock()) part->Advance(part->delay + part->duration);
    }
    Call(onComplete);
    Call(onKill);
}

void TweenState::Kill() {
    if (std::exchange(hasEnded, true)) return;
    for (const auto& weakPart : parts) {
        if (const auto part = weakPart.lock()) part->Kill();
    }
    Call(onKill);
}

void TweenRunner::Advance(double seconds) {
    // By index and to a fixed end: a callback may start tweens, which then wait for the next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *_tweens[i];
        tween.Advance(seconds);
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::TweensOf(const Owner& target) const {
    std::vector<std::shared_ptr<TweenState>> found;
    const auto life = target.life();
    for (const auto& tween : _tweens) {
        if (tween->target == life && !tween->hasEnded) found.push_back(tween);
    }
    return found;
}

}  // namespace Tessarune
