#pragma once

#include <optional>

#include "engine/base/Workers.h"
#include "engine/scene/Routine.h"

namespace Tessarune {

/// Lets a routine wait for a background job: `const auto image = co_await OnWorker([bytes] { return Decode(bytes); })`.
/// The job may outlive the routine, so it captures by value. What it throws is thrown in the routine.
template <class Job>
class [[nodiscard]] OnWorker {
public:
    explicit OnWorker(Job job) {
        GetWorkers().Submit(
            [outcome = _outcome, job = std::move(job)]() mutable {
                try {
                    outcome->value.emplace(job());
                } catch (const std::exception&) {
                    outcome->error = std::current_exception();
                }
            },
            [outcome = _outcome] { outcome->isDelivered = true; });
    }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const {
        Until([this] { return _outcome->isDelivered; }).await_suspend(frame);
    }
    auto await_resume() const {
        if (_outcome->error) std::rethrow_exception(_outcome->error);
        return std::move(*_outcome->value);
    }

private:
    struct Outcome {
        std::optional<std::invoke_result_t<Job&>> value;
        std::exception_ptr error;
        bool isDelivered = false;
    };

    std::shared_ptr<Outcome> _outcome = std::make_shared<Outcome>();
};

}  // namespace Tessarune
