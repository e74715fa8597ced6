#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Tessarune::Host {

/// A fixed number of threads that run jobs in the order in which they came. Going runs what is still queued and
/// waits for every job to end.
class Workers {
public:
    explicit Workers(std::size_t count);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void Run(std::function<void()> job);

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _hasWork;
    std::deque<std::function<void()>> _jobs;
    bool _isEnding = false;
    std::vector<std::jthread> _threads;
};

}  // namespace Tessarune::Host
