/*
 * Carries started routines from frame to frame. Resume runs a coroutine until it leaves a Wait in
 * its shared RoutineState, then puts the state on the waiting list with the current time and
 * frame. ResumeWaiting later picks those whose wait is over, so BeginFrame has to set the clock
 * first. The list keeps waiting states alive, as handles hold weak pointers.
 */
#include "engine/scene/RoutineScheduler.h"

#include <optional>

#include "engine/base/Log.h"

namespace Tessarune {
namespace {

// Frame times add up with rounding errors; without this, a wait of whole frames would often take one more.
constexpr double kTimeSlack = 1e-6;

}  // namespace

struct RoutineState {
    std::optional<Routine> routine;
    std::coroutine_handle<> resumePoint;
    Wait wait;
    double waitTime = 0;
    std::uint64_t waitFrame = 0;
    bool isExecuting = false;
    bool hasEnded = false;

    void End() {
        hasEnded = true;
        // A frame cannot be destroyed under its own running code; whoever resumed it ends it afterwards.
        if (isExecuting) return;
        wait = {};
        routine.reset();
    }
};

// The frame may belong to a nested routine, which got its state pointer from its caller. Storing
// the innermost frame lets the next resume go straight back into it.
void Wait::await_suspend(Routine::Frame frame) {
    RoutineState& state = *frame.promise().state;
    state.resumePoint = frame;
    state.wait = std::move(*this);
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->hasEnded;
}

void RoutineHandle::Stop() const {
    if (const auto state = _state.lock(); state && !state->hasEnded) state->End();
}

RoutineHandle RoutineScheduler::Start(Routine routine, std::vector<RoutineHandle>& ownersRoutines) {
    const auto state = std::make_shared<RoutineState>();
    routine._frame.promise().state = state.get();
    state->resumePoint = routine._frame;
    state->routine.emplace(std::move(routine));
    ownersRoutines.emplace_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::BeginFrame(double time) {
    ++_frame;
    _time = time;
}

void RoutineScheduler::ResumeWaiting(bool isEndOfFrame) {
    std::vector<std::shared_ptr<RoutineState>> stillWaiting;
    // The list is taken out first, so a routine that begins a wait during this pass is not visited
    // again by it. If B of A, B, C is due and waits again, the new order is A, C, B.
    for (auto& state : std::exchange(_waiting, {})) {
        if (IsDue(*state, isEndOfFrame)) {
            Resume(state);
        } else if (!state->hasEnded) {
            stillWaiting.push_back(std::move(state));
        }
    }
    _waiting.insert(_waiting.begin(), stillWaiting.begin(), stillWaiting.end());
}

bool RoutineScheduler::IsDue(RoutineState& state, bool isEndOfFrame) const {
    if (state.hasEnded || state.wait.untilEndOfFrame != isEndOfFrame) return false;
    if (isEndOfFrame) return true;
    if (state.waitFrame == _frame || _time + kTimeSlack < state.waitTime + state.wait.seconds) return false;
    if (!state.wait.condition) return true;

    std::optional<bool> holds;
    // Marked as executing because a stop from inside the condition would otherwise destroy the
    // function while it runs.
    state.isExecuting = true;
    Guarded("a routine's condition", [&] { holds = state.wait.condition(); });
    state.isExecuting = false;
    if (!holds || state.hasEnded) state.End();
    return !state.hasEnded && *holds;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    state->isExecuting = true;
    state->resumePoint.resume();
    state->isExecuting = false;

    // This is the outermost frame. A nested routine that finishes passes control to its caller
    // within the same resume.
    if (state->routine->_frame.done()) {
        Guarded("a routine", [&] { state->routine->await_resume(); });
        state->End();
    } else if (state->hasEnded) {
        state->End();
    } else {
        state->waitTime = _time;
        state->waitFrame = _frame;
        _waiting.push_back(state);
    }
}

}  // namespace Tessarune
