#pragma once

#include <coroutine>
#include <exception>

#include "engine/base/Owner.h"

namespace Tessarune {

struct RoutineState;

/// A function that waits: `co_await` one of the waits below, another Routine (which runs as part of this one), or
/// the handle of one that was started. Nothing runs until a component starts it or a routine awaits it.
/// Take parameters by value, and never write one as a capturing lambda: its captures would not live long enough.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        _frame.promise().state = caller.promise().state;
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a suspended routine is waiting for. Made by the four functions below.
struct [[nodiscard]] Wait {
    bool untilEndOfFrame = false;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}

/// Resumes after this frame has been drawn.
inline Wait EndOfFrame() {
    return {.untilEndOfFrame = true};
}

inline Wait Seconds(double seconds) {
    return {.seconds = seconds};
}

/// Tests the condition once a frame, from the next frame on.
inline Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

/// A started routine. An empty handle counts as one that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;

    /// A routine that stops itself goes on to its next wait and no further.
    void Stop() const;

    /// Waits for the routine's end, and one frame at least.
    Wait operator co_await() const {
        return Until([routine = *this] { return !routine.IsRunning(); });
    }

private:
    std::weak_ptr<RoutineState> _state;
};

}  // namespace Tessarune
