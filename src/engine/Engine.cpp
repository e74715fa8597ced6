/*
 * Creates the engine's services in dependency order and drives them through each frame. The
 * services live in one struct, which registers itself in a file-level pointer; the free functions
 * at the end read that pointer, so they work only while an engine exists and throw otherwise.
 * RunFrame advances the time first, and the order of its later steps decides what each service can
 * see of the others' work in the same frame.
 */
#include "engine/Engine.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Random.h"
#include "engine/base/ResetWithEngine.h"
#include "engine/base/Workers.h"
#include "engine/input/Input.h"
#include "engine/net/WebClient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Localization.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiSystem.h"

namespace Tessarune {
namespace {

// Seconds of game time per fixed step. With the longest frame of 0.25 s, one frame runs 12 or 13
// steps, depending on what was carried over.
constexpr double kFixedStep = 0.02;
// After a stall the game slows down for one frame rather than jump.
constexpr double kLongestFrame = 0.25;

Engine::Services* current = nullptr;

Engine::Services& Current() {
    if (!current) throw std::logic_error("The engine is not running");
    return *current;
}

/// Makes the services reachable before the first of them is made, and until the last is gone.
struct Registration {
    explicit Registration(Engine::Services* services) {
        // Throwing here means that this object was never constructed, so its destructor does not
        // run and the running engine's pointer stays set.
        if (current) throw std::logic_error("An engine is already running");
        current = services;
    }
    ~Registration() { current = nullptr; }
};

}  // namespace

/// Each member may use the ones above it.
struct Engine::Services {
    Services(EngineOptions engineOptions, Clock& engineClock) : options(std::move(engineOptions)), clock(engineClock) {}

    // Must stay the first member: members are made from top to bottom and destroyed in reverse. A
    // service may call the getters in its constructor, but only for members above its own.
    Registration registration{this};
    // Stands above the services because their initialisers read it.
    EngineOptions options;
    Clock& clock;
    double time = 0;
    double deltaTime = 0;
    double fixedTime = 0;
    bool isPaused = false;

    Random random{options.seed};
    KeyValueStore store{options.application.dataFolder / "store.json"};
    Localization localization{options.language};
    AudioOutput audio{options.playsSound};
    Renderer renderer{options.draws};
    Workers workers;
    WebClient web{options.settings.values().at("caFile").get<std::string>()};
    AssetCatalog assets{{.address = options.settings.values().at("addresses").at("assets"),
                         .cacheFolder = options.application.dataFolder / "AssetCache",
                         .bundledFolder = InstallFolder() / "content" / "bundled"}};

    Input input;
    UiSystem ui;
    TweenRunner tweens;
    RoutineScheduler routines;
    // Declared last and so destroyed first, while the services that its objects use still exist.
    Stage stage;
};

Engine::Engine(EngineOptions options, Clock& clock)
    : _services(std::make_unique<Services>(std::move(options), clock)) {}

Engine::~Engine() {
    // Scene objects go while every service is still alive. The services themselves are destroyed
    // after this body, once the reset hooks have run.
    _services->stage.Clear();
    ResetWithEngine::RunAll();
}

void Engine::RunFrame() {
    Services& services = *_services;
    Stage& stage = services.stage;
    // The cut is made before anything uses the time, so game time, tweens and fixed steps all slow
    // down together.
    services.deltaTime = std::min(services.clock.Tick(), kLongestFrame);
    services.time += services.deltaTime;
    services.routines.BeginFrame(services.time);

    stage.LoadRequestedScenes();
    stage.RunStarts();
    services.input.BeginFrame();
    services.ui.HandleInput();
    // Replies and job results arrive before the fixed steps and updates, which can therefore use
    // them in this frame.
    DeliverFinishedWork();
    // Input handlers and delivered results may have created components; these start before their
    // first step or update.
    stage.RunStarts();
    // Time that does not fill a step is carried over: from 0 to 0.05 s two steps run, fixedTime
    // becomes 0.04, and 0.01 s waits for the next frame.
    for (; services.fixedTime + kFixedStep <= services.time; services.fixedTime += kFixedStep) stage.RunFixedSteps();
    stage.RunUpdates();
    services.routines.ResumeDue();
    services.tweens.Advance(services.deltaTime);
    // What appeared during this frame starts before it is first drawn.
    stage.RunStarts();
    // Late updates follow the tweens, so they see this frame's final tweened values, and the
    // layout then takes in their changes before drawing.
    stage.RunLateUpdates();
    services.ui.UpdateLayout();
    services.renderer.RunFrame();
    services.routines.ResumeAtEndOfFrame();
    stage.EndFrame();
}

void Engine::SetPaused(bool paused) {
    // The exchange returns the previous state, so a repeated call stops here and components are
    // not told twice. RunFrame does not read this flag; its caller decides whether frames go on.
    if (std::exchange(_services->isPaused, paused) == paused) return;
    Log::Debug("[Engine] {}", paused ? "Paused" : "Resumed");
    // Set before the stage is notified, so components that ask the application already see the new
    // state.
    _services->options.application.isInBackground = paused;
    _services->audio.SetInBackground(paused);
    _services->stage.NotifyPause(paused);
}

bool Engine::IsPaused() const {
    return _services->isPaused;
}

bool Engine::HasPendingWork() const {
    // An audio device still being opened is not counted, although DeliverFinishedWork takes it in
    // as well.
    return _services->web.IsBusy() || _services->workers.IsBusy();
}

void Engine::DeliverFinishedWork() {
    _services->audio.TakeOpenedDevice();
    _services->web.DeliverFinished();
    _services->workers.DeliverFinished();
}

Application& GetApplication() {
    return Current().options.application;
}

Screen& GetScreen() {
    return Current().options.screen;
}

const Json& GetSettings() {
    return Current().options.settings.values();
}

Clock& GetClock() {
    return Current().clock;
}

float DeltaTime() {
    return static_cast<float>(Current().deltaTime);
}

double GameTime() {
    // The sum of the shortened frame times, so it falls behind real time after a stall.
    return Current().time;
}

Random& GetRandom() {
    return Current().random;
}

KeyValueStore& GetStore() {
    return Current().store;
}

const Localization& GetLocalization() {
    return Current().localization;
}

AudioOutput& GetAudio() {
    return Current().audio;
}

Workers& GetWorkers() {
    return Current().workers;
}

WebClient& GetWebClient() {
    return Current().web;
}

AssetCatalog& GetAssets() {
    return Current().assets;
}

Renderer& GetRenderer() {
    return Current().renderer;
}

Input& GetInput() {
    return Current().input;
}

UiSystem& GetUiSystem() {
    return Current().ui;
}

TweenRunner& GetTweenRunner() {
    return Current().tweens;
}

RoutineScheduler& GetRoutineScheduler() {
    return Current().routines;
}

Stage& GetStage() {
    return Current().stage;
}

}  // namespace Tessarune
