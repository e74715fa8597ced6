/*
 * Feeds a locked queue to a fixed set of threads, which sleep on a condition variable while it is
 * empty.
 */
#include "host/Workers.h"

namespace Tessarune::Host {

Workers::Workers(std::size_t count) {
    for (std::size_t thread = 0; thread < count; ++thread) _threads.emplace_back([this] { Work(); });
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(_mutex);
        _isEnding = true;
    }
    _hasWork.notify_all();
    // Destroying a jthread joins it, so this waits until the queue is drained.
    _threads.clear();
}

void Workers::Run(std::function<void()> job) {
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _hasWork.notify_one();
}

void Workers::Work() {
    for (;;) {
        std::unique_lock lock(_mutex);
        _hasWork.wait(lock, [this] { return _isEnding || !_jobs.empty(); });
        // Ending alone is no reason to leave; queued jobs run first.
        if (_jobs.empty()) return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        // A job that calls Run would deadlock if the lock were still held.
        lock.unlock();
        job();
    }
}

}  // namespace Tessarune::Host
