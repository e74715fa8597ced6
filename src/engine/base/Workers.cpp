/*
 * Runs queued jobs on a fixed set of threads and hands them back for delivery. Submit queues a
 * task, a thread runs its job, and DeliverFinished later calls `done` on the thread that calls it.
 * One mutex guards the queues, the running count and the stop flag, and one condition variable
 * signals their changes.
 */
#include "engine/base/Workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

namespace Tessarune {
namespace {

constexpr int kThreadCount = 3;

struct Task {
    Action job;
    Action done;
    bool succeeded = false;
};

}  // namespace

struct Workers::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Task> queued;
    // Tasks travel back whole, so that whatever they captured is released on the main thread.
    std::vector<Task> finished;
    int running = 0;
    bool stopping = false;
    std::vector<std::thread> threads;

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return stopping || !queued.empty(); });
            // Reached with an empty queue only when stopping, so queued jobs are still run before
            // the threads end.
            if (queued.empty()) return;
            Task task = std::move(queued.front());
            queued.pop_front();
            ++running;
            // Unlocked during the job, so that other threads can take, submit or finish tasks
            // meanwhile.
            lock.unlock();
            Guarded("a background job", [&task] {
                task.job();
                task.succeeded = true;
            });
            lock.lock();
            --running;
            // Stored under the same lock as the count drops, so IsBusy cannot miss a task in
            // between.
            finished.push_back(std::move(task));
            // Wait sleeps on this condition variable too, so waking a single thread might miss it.
            changed.notify_all();
        }
    }
};

Workers::Workers() : _shared(std::make_unique<Shared>()) {
    for (int i = 0; i < kThreadCount; ++i) _shared->threads.emplace_back(&Shared::Work, _shared.get());
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(_shared->mutex);
        _shared->stopping = true;
    }
    _shared->changed.notify_all();
    for (std::thread& thread : _shared->threads) thread.join();
}

void Workers::Submit(Action job, Action done) {
    const std::scoped_lock lock(_shared->mutex);
    _shared->queued.push_back({std::move(job), std::move(done)});
    _shared->changed.notify_all();
}

bool Workers::IsBusy() const {
    const std::scoped_lock lock(_shared->mutex);
    return !_shared->queued.empty() || _shared->running > 0 || !_shared->finished.empty();
}

void Workers::Wait() {
    std::unique_lock lock(_shared->mutex);
    _shared->changed.wait(lock, [this] { return _shared->queued.empty() && _shared->running == 0; });
}

void Workers::DeliverFinished() {
    std::vector<Task> finished;
    {
        const std::scoped_lock lock(_shared->mutex);
        // Taken out under the lock but called without it, so a `done` may call Submit without
        // deadlock.
        finished.swap(_shared->finished);
    }
    for (Task& task : finished) {
        if (task.succeeded && task.done) Guarded("the end of a background job", task.done);
    }
}

}  // namespace Tessarune
