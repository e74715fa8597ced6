/*
 * Times drawn frames of the preparation scene with one large drawing open. The drawing is copied
 * into a temporary content folder, the scene is loaded on that folder, and the session is waited
 * for until its manager exists; only then does the loop move the camera.
 */
#include <benchmark/benchmark.h>

#include "coloring/camera/CustomTouchCamera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "preparation/PreprocessingManager.h"
#include "preparation/editor/AuthoringSession.h"
#include "scenes/preparation/PreparationScene.h"
#include "support/Player.h"
#include "support/SourceContent.h"

namespace Tessarune {
namespace {

using namespace Preparation;

/// A frame of the authors' scene while our most detailed picture is panned with all its labels in view.
void PrepareFrame(benchmark::State& state) {
    // Declared before the player, so the folder is removed only after the player that works in it
    // is gone.
    const TempFolder content;
    const PictureFiles files{content / "pictures/1 Bench/cathedral_color.svg"};
    for (const PictureFiles& source : PictureFiles::List(SourceContentFolder())) {
        if (source.name() == files.name()) Files::Write(files.drawing, Files::Read(source.drawing));
    }
    Player author;
    author.options.screen = {1260, 960};
    author.StartEngine();
    Scenes::LoadPreparationScene(content.path());
    author.RunFrames();
    AuthoringSession& session = *GetStage().FindActive<AuthoringSession>();
    session.Open(files);
    author.WaitUntil("the picture", [&] { return session.manager() != nullptr; });

    SceneObject& camera = session.manager()->touchCamera->object();
    float angle = 0;
    for (auto _ : state) {
        // The sine keeps the camera within 0.3 of the centre, and a new position each time gives
        // every frame something to redraw.
        camera.SetLocalXY({0.3f * std::sin(angle += 0.1f), 0});
        author.engine().RunFrame();
        GetRenderer().Finish();
    }
    state.counters["labels"] = session.manager()->Data->activeLayersCount();
    state.counters["draws"] = GetRenderer().drawCount();
}
// The 2000 is only part of the name; no argument is passed.
BENCHMARK(PrepareFrame)->Name("PrepareFrame/2000")->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Tessarune
