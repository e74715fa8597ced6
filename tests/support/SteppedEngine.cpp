/*
 * Advances an engine frame by frame on a stepped clock, holding each frame back until pending work
 * has been delivered.
 */
#include "support/SteppedEngine.h"

#include <thread>

namespace Tessarune {
namespace {

constexpr std::chrono::seconds kLongestWaitForWork{30};
constexpr std::chrono::microseconds kPollInterval{300};

}  // namespace

SteppedEngine::SteppedEngine() {
    options.application.dataFolder = dataFolder.path();
}

void SteppedEngine::StartEngine() {
    _engine.reset();
    _engine.emplace(options, clock);
}

void SteppedEngine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        WaitForWork();
        if (frameRunner) {
            frameRunner();
        } else {
            engine().RunFrame();
        }
    }
}

void SteppedEngine::RunSeconds(double seconds) {
    // Rounds to whole frames: with a step of 0.02, 0.7 seconds makes 35, even if the division
    // falls just short.
    RunFrames(static_cast<int>(std::lround(seconds / clock.step)));
}

bool SteppedEngine::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // A condition that already holds runs no frame. With a limit of 1 and a step of 0.5, three
    // frames run before this gives up.
    for (double passed = 0; !condition(); passed += clock.step) {
        if (passed > limitSeconds) return false;
        RunFrames();
    }
    return true;
}

void SteppedEngine::WaitForWork() {
    // Measured in real time, since the game clock stands still during the wait.
    const auto deadline = std::chrono::steady_clock::now() + kLongestWaitForWork;
    while (engine().HasPendingWork()) {
        std::this_thread::sleep_for(kPollInterval);
        // Comes after the sleep, so even without waiting, pending work gets one poll interval per
        // frame.
        if (!waitsForWork) return;
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("A request or job never ended");
        engine().DeliverFinishedWork();
    }
}

}  // namespace Tessarune
