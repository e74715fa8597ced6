#pragma once

#include "engine/base/Color.h"
#include "engine/base/Owner.h"
#include "engine/tween/Ease.h"

namespace Tessarune {

struct TweenState;

/// A handle to a timed change. The change is bound to a target and ends, without any callback, when the target goes.
/// It starts from the value found when its delay is over and lands on the exact end value. One of zero length applies
/// at once; its completion callback still waits for the frame's tween step. An empty handle ignores every call.
class Tween {
public:
    Tween() = default;

    /// `apply` gets the eased progress, which is exactly 1 at the end.
    static Tween Run(const Owner& target, float seconds, std::function<void(float)> apply);

    /// Changes a float, vector or colour through its getter and setter.
    template <class Value, class Get, class Set>
    static Tween To(const Owner& target, Get get, Set set, Value end, float seconds) {
        return Run(target, seconds, [=, start = std::optional<Value>()](float progress) mutable {
            if (!start) start = get();
            set(progress == 1 ? end : Blend(*start, end, progress));
        });
    }

    /// Runs the action after a wait, even while the target is inactive.
    static Tween Delay(const Owner& target, float seconds, Action action);

    /// The default is Ease::OutQuad.
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetDelay(float seconds) const;
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;
    /// Runs when it is killed, and also after completion.
    Tween OnKill(Action action) const;

    bool IsActive() const;
    void Kill() const;
    /// Jumps to the end and completes.
    void Complete() const;

private:
    friend class Sequence;

    template <class Value>
    static Value Blend(Value from, Value to, float amount) {
        return from + (to - from) * amount;
    }
    static Color Blend(Color from, Color to, float amount) { return Lerp(from, to, amount); }

    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    std::weak_ptr<TweenState> _state;
};

/// Tweens laid out on one time line. Build it in the frame in which its tweens were made; killing it kills them.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& target);

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// Together with the last one appended.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);

private:
    float _lastStart = 0;
};

void KillTweens(const Owner& target);
void CompleteTweens(const Owner& target);

}  // namespace Tessarune
