#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Screen.h"
#include "engine/storage/Settings.h"

namespace Tessarune {

struct EngineOptions {
    Application application;
    Screen screen;
    Settings settings;
    std::string language = "en";
    std::uint64_t seed = 1;
    /// Needs a current GL context. Without it everything runs but nothing is drawn.
    bool draws = false;
    bool playsSound = false;
};

/// Owns the engine's services and runs the frame. There is one at a time, and while it lives game code reaches each
/// service through the function in that service's header: GetStage(), GetStore() and so on.
class Engine {
public:
    /// The clock must outlive the engine.
    Engine(EngineOptions options, Clock& clock);
    ~Engine();

    /// Input, finished requests, fixed steps, updates, routines, tweens, late updates, layout, drawing, end-of-frame
    /// routines, deferred destruction.
    void RunFrame();

    /// The app went to the background or came back. Components hear of each change once.
    void SetPaused(bool paused);
    bool IsPaused() const;

    /// True while a request or background job is under way, so that a stepped clock can wait for it.
    bool HasPendingWork() const;

    /// Delivers the requests and jobs that have finished, without moving time. RunFrame does this too.
    void DeliverFinishedWork();

    struct Services;

private:
    std::unique_ptr<Services> _services;
};

}  // namespace Tessarune
