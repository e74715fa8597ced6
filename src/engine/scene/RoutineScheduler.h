#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"

namespace Tessarune {

/// Resumes waiting routines in the order in which they began to wait. Game code reaches it through Component.
class RoutineScheduler {
public:
    /// Runs the routine up to its first wait, and puts its handle in the owner's list before that.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& ownersRoutines);

    void BeginFrame(double time);
    void ResumeDue() { ResumeWaiting(false); }
    void ResumeAtEndOfFrame() { ResumeWaiting(true); }

private:
    void ResumeWaiting(bool isEndOfFrame);
    bool IsDue(RoutineState& state, bool isEndOfFrame) const;
    void Resume(const std::shared_ptr<RoutineState>& state);

    std::vector<std::shared_ptr<RoutineState>> _waiting;
    std::uint64_t _frame = 0;
    double _time = 0;
};

RoutineScheduler& GetRoutineScheduler();

}  // namespace Tessarune
