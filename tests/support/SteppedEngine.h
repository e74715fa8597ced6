#pragma once

#include <optional>

#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Tessarune {

/// An engine on a stepped clock, with a fresh data folder and a captured log. Ten game seconds take milliseconds.
class SteppedEngine {
public:
    TempFolder dataFolder;
    LogCapture log;
    SteppedClock clock;
    /// Read by the next StartEngine.
    EngineOptions options;

    /// While true, game time stands still until requests and background jobs have ended, so a test does not depend
    /// on the machine's speed. Clear it to let a stalled request run into its time-out.
    bool waitsForWork = true;

    /// When set, runs each frame of RunFrames in place of engine().RunFrame(), which it has to call. A benchmark times
    /// frames this way without counting the waits for work between them.
    std::function<void()> frameRunner;

    SteppedEngine();

    /// Stops the running engine, if any, and starts a new one on the same data folder.
    void StartEngine();
    void StopEngine() { _engine.reset(); }
    Engine& engine() { return _engine.value(); }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Runs frames until the condition holds; false if it still does not after that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

private:
    void WaitForWork();

    std::optional<Engine> _engine;
};

}  // namespace Tessarune
