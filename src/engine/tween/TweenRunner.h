#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace Tessarune {

/// What a Tween handle points to.
struct TweenState {
    std::shared_ptr<const bool> target;
    std::function<void(float)> apply;
    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    Action onStart;
    Action onUpdate;
    Action onComplete;
    Action onKill;
    /// The tweens of a sequence. They run by their own delays, and end with it.
    std::vector<std::weak_ptr<TweenState>> parts;
    bool hasStarted = false;
    bool hasEnded = false;

    bool IsActive() const { return !hasEnded && *target; }
    void Advance(double seconds);
    void Kill();

private:
    void Call(const Action& action) const;
};

/// Holds the running tweens and moves them on once a frame, oldest first. Game code reaches it through Tween.
class TweenRunner {
public:
    /// Makes room for this many at once.
    void Reserve(std::size_t count) { _tweens.reserve(count); }

    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    void Advance(double seconds);
    std::vector<std::shared_ptr<TweenState>> TweensOf(const Owner& target) const;

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

TweenRunner& GetTweenRunner();

}  // namespace Tessarune
