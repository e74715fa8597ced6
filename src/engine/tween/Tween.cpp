/*
 * Creates tweens, configures them and arranges them in sequences. The state of each is handed to
 * the runner, which advances it; handles and sequences hold weak references, so they do not keep a
 * finished tween alive. A sequence is itself a tween without a change of its own: its parts are
 * advanced by the runner like any others, and it only shifts their delays, tracks the total length
 * and passes on completion and killing.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRunner.h"

namespace Tessarune {
namespace {

// Does nothing once the state is gone, which lets a handle be kept and used after its tween has
// ended.
template <class Field, class Value>
void SetIfActive(const std::weak_ptr<TweenState>& state, Field TweenState::*field, Value value) {
    if (const auto tween = state.lock()) (*tween).*field = std::move(value);
}

}  // namespace

Tween Tween::Run(const Owner& target, float seconds, std::function<void(float)> apply) {
    const auto state = std::make_shared<TweenState>();
    state->target = target.life();
    state->duration = std::max(seconds, 0.0f);
    if (seconds > 0) {
        state->apply = std::move(apply);
    } else if (apply) {
        // Applied here and not stored, so the runner does not apply it a second time. The state is
        // added all the same, for the sake of its callbacks.
        apply(1);
    }
    GetTweenRunner().Add(state);
    return Tween(state);
}

Tween Tween::Delay(const Owner& target, float seconds, Action action) {
    return Run(target, seconds, {}).OnComplete(std::move(action));
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    SetIfActive(_state, &TweenState::ease, ease);
    SetIfActive(_state, &TweenState::overshoot, overshoot);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    SetIfActive(_state, &TweenState::delay, seconds);
    return *this;
}

Tween Tween::OnStart(Action action) const {
    SetIfActive(_state, &TweenState::onStart, std::move(action));
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    SetIfActive(_state, &TweenState::onUpdate, std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    SetIfActive(_state, &TweenState::onComplete, std::move(action));
    return *this;
}

Tween Tween::OnKill(Action action) const {
    SetIfActive(_state, &TweenState::onKill, std::move(action));
    return *this;
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) state->Kill();
}

void Tween::Complete() const {
    // The whole length is added to the time already elapsed, which reaches the end from any point:
    // with a delay of 1, a duration of 2 and 0.5 elapsed, 3.5 is past 3.
    if (const auto state = _state.lock()) state->Advance(state->delay + state->duration);
}

Sequence::Sequence(const Owner& target) : Tween(Run(target, 0, {})) {}

Sequence& Sequence::Append(const Tween& tween) {
    if (const auto sequence = _state.lock()) _lastStart = sequence->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    const auto sequence = _state.lock();
    const auto part = tween._state.lock();
    if (!sequence || !part) return *this;
    // Adds to the part's own delay. After a part of 2 seconds, appending one with delay 0.5 and
    // duration 1 gives it delay 2.5 and the sequence length 3.5; joining one of 3 seconds then
    // starts at 2 and makes it 5. SetDelay on a part after this would overwrite the shift.
    part->delay += _lastStart;
    sequence->duration = std::max(sequence->duration, part->delay + part->duration);
    sequence->parts.push_back(part);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The start of the last part stays as it is, so a Join after the interval still begins
    // together with that part.
    if (const auto sequence = _state.lock()) sequence->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    const auto sequence = _state.lock();
    if (!sequence) return *this;
    for (const auto& weakPart : sequence->parts) {
        if (const auto part = weakPart.lock()) part->delay += seconds;
    }
    sequence->duration += seconds;
    // Moves along with the parts, so that a later Join still lines up with the last one appended.
    _lastStart += seconds;
    return *this;
}

void KillTweens(const Owner& target) {
    // The list is a separate copy that holds its tweens, so callbacks may start others meanwhile.
    // A part already killed through its sequence ignores the second call.
    for (const auto& tween : GetTweenRunner().TweensOf(target)) tween->Kill();
}

void CompleteTweens(const Owner& target) {
    for (const auto& tween : GetTweenRunner().TweensOf(target)) tween->Advance(tween->delay + tween->duration);
}

}  // namespace Tessarune
