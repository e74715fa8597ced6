#pragma once

#include <type_traits>

#include "engine/base/Owner.h"

namespace Tessarune {

/// Background threads for decoding, encoding and file writes. A job touches nothing of the game; its result comes
/// back on the main thread at the start of a later frame. Queued jobs are finished when the engine stops.
class Workers {
public:
    Workers();
    ~Workers();

    /// Runs `job` on a worker, then `done` with its result, unless the owner has gone or the job threw.
    template <class Job, class Done>
    void Run(const Owner& owner, Job job, Done done) {
        auto result = std::make_shared<std::invoke_result_t<Job>>();
        Submit([result, job = std::move(job)]() mutable { *result = job(); },
               owner.Bind([result, done = std::move(done)]() mutable { done(std::move(*result)); }));
    }

    /// Runs `job` on a worker, then `done`, if given, on the main thread.
    void Submit(Action job, Action done = {});

    /// True while a job is queued, running or not yet delivered.
    bool IsBusy() const;

    /// Blocks until every job has run. Their results still wait for the next frame.
    void Wait();

    void DeliverFinished();

private:
    struct Shared;
    std::unique_ptr<Shared> _shared;
};

Workers& GetWorkers();

}  // namespace Tessarune
