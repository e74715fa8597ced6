#include <benchmark/benchmark.h>

#include "FilledPicture.h"
#include "coloring/ColoringFreeModeManager.h"
#include "coloring/GeneralColoringManager.h"
#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/finish/FinishScreenManager.h"
#include "coloring/finish/Recorder.h"
#include "core/session/Pathes.h"
#include "engine/base/Application.h"
#include "engine/base/Workers.h"
#include "engine/picture/PictureFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "support/Player.h"

namespace Tessarune {
namespace {

using namespace Coloring;

/// The most detailed picture that the game ships, with over 2,000 regions and curved outlines.
VectorPicture Cathedral() {
    const std::string key = Pathes::GetPictureRemoteAssetPath(12, "cathedral_color");
    return DecodePicture(Files::Read(InstallFolder() / "content/assets" / key)).value();
}

/// Rocks the camera, so that every frame has to be drawn, with the whole picture in view.
void RunFrames(benchmark::State& state, FilledPicture& filled, SceneObject& camera) {
    const std::uint64_t drawnBefore = GetRenderer().framesDrawn();
    float angle = 0;
    for (auto _ : state) {
        angle += 0.1f;
        camera.SetLocalXY({0.01f * std::cos(angle), std::sin(angle)});
        filled.RunFrame();
    }
    if (std::cmp_not_equal(GetRenderer().framesDrawn() - drawnBefore, state.iterations())) {
        state.SkipWithError("Some frames were not drawn");
    }
    state.counters["draws"] = GetRenderer().drawCount();
}

void Frame(benchmark::State& state) {
    FilledPicture filled(state);
    RunFrames(state, filled, filled.scene().touchCamera->object());
}
BENCHMARK(Frame)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void CathedralFrame(benchmark::State& state) {
    FilledPicture filled(Cathedral());
    RunFrames(state, filled, filled.scene().touchCamera->object());
    state.counters["regions"] = static_cast<double>(filled.picture.layers.size());
}
BENCHMARK(CathedralFrame)->Name("Frame/Cathedral")->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same triangles as one flat mesh, through a camera with the same view, and nothing else.
void RunFlatFrames(benchmark::State& state, FilledPicture& filled) {
    std::vector<Vec2> vertices;
    std::vector<std::uint32_t> triangles;
    for (const PictureLayer& layer : filled.picture.layers) {
        const PictureShape& shape = layer.shapes[0];
        for (const std::uint32_t index : shape.triangles) triangles.push_back(index + vertices.size());
        vertices.insert(vertices.end(), shape.vertices.begin(), shape.vertices.end());
    }

    const Camera& original = filled.scene().touchCamera->camera();
    auto& camera = GetStage().persistent().AddChild("Camera").Add<Camera>();
    camera.SetViewport(original.viewport());
    camera.SetOrthographicSize(original.orthographicSize());
    GetStage().activeScene().DestroyNow();

    auto& mesh = GetStage().persistent().AddChild("Mesh").Add<MeshRenderer>();
    mesh.SetMesh(Mesh::Create(vertices, triangles));
    mesh.SetMaterial(Material::Create());
    mesh.material()->SetColor(kBlack);
    filled.RunFrame();
    RunFrames(state, filled, camera.object());
}

void FrameFloor(benchmark::State& state) {
    FilledPicture filled(state);
    RunFlatFrames(state, filled);
}
BENCHMARK(FrameFloor)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void CathedralFloor(benchmark::State& state) {
    FilledPicture filled(Cathedral());
    RunFlatFrames(state, filled);
}
BENCHMARK(CathedralFloor)->Name("FrameFloor/Cathedral")->Unit(benchmark::kMillisecond)->UseRealTime();

/// The hit test, the record and the start of the effect, for the region that the hit test reaches last.
void Tap(benchmark::State& state) {
    FilledPicture filled(state);
    GetRenderer().drawsEveryFrame = false;
    const Vec2 point = filled.picture.layers.back().shapes[0].bounds.center();
    for (auto _ : state) {
        filled.scene().OnTap(point, CustomTouchCamera::kTapTolerance);
        state.PauseTiming();
        filled.player.RunFrames(6);
        state.ResumeTiming();
    }
    if (std::ssize(filled.scene().coloringFreeMode->Data->PreservationData.taps) !=
        state.range(0) + state.iterations()) {
        state.SkipWithError("Some taps filled nothing");
    }
}
BENCHMARK(Tap)->Arg(2000)->Iterations(500)->Unit(benchmark::kMillisecond)->UseRealTime();

/// From the asset and the progress file on disk to the first drawn frame of the ready scene.
void Open(benchmark::State& state) {
    FilledPicture filled(state);
    for (auto _ : state) {
        state.PauseTiming();
        GetStage().activeScene().DestroyNow();
        filled.RunFrame();
        GetRenderer().drawsEveryFrame = false;
        state.ResumeTiming();

        filled.Open();
        GetRenderer().drawsEveryFrame = true;
        filled.RunFrame();
    }
}
BENCHMARK(Open)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What a save costs the main thread: the progress file, the progress record, the preview's render and the palette
/// choice. A worker compresses and writes the preview.
void Save(benchmark::State& state) {
    FilledPicture filled(state);
    for (auto _ : state) {
        filled.scene().SaveCurrentData();
        // The preview is written on a worker, and a save does not wait for the one before.
        state.PauseTiming();
        GetWorkers().Wait();
        state.ResumeTiming();
    }
    if (!Files::Exists(Pathes::GetPathToCurrentPreviewFreeMode())) state.SkipWithError("No preview was written");
}
BENCHMARK(Save)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Four of the six seconds in which the finish screen replays 2,000 fills.
void FinishFrame(benchmark::State& state, bool isRecording) {
    FilledPicture filled(2000);
    filled.scene().coloringFreeMode->OnWorkDoneButtonClick();
    filled.player.RunSeconds(1.6);
    Recorder& recorder = *filled.scene().finishScreenManager->recorder;
    if (!isRecording) recorder.StopRecording();
    filled.player.RunFrames();

    const std::uint64_t drawnBefore = GetRenderer().framesDrawn();
    for (auto _ : state) filled.RunFrame();
    if (std::cmp_not_equal(GetRenderer().framesDrawn() - drawnBefore, state.iterations()) ||
        recorder.isRecording() != isRecording) {
        state.SkipWithError("The replay ended early");
    }
    state.counters["draws"] = GetRenderer().drawCount();
}
BENCHMARK_CAPTURE(FinishFrame, Plain, false)->Iterations(240)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FinishFrame, Recording, true)->Iterations(240)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The frame in which Done is pressed: the save, the preview's render, the drawing and the start of the recording. The
/// share image is drawn a strip a frame in the frames after it, and compressed on a worker; LongestFrame times those.
void Done(benchmark::State& state) {
    FilledPicture filled(state);
    for (auto _ : state) {
        filled.scene().coloringFreeMode->OnWorkDoneButtonClick();
        filled.RunFrame();

        state.PauseTiming();
        if (!filled.player.RunUntil([] { return Files::Exists(Pathes::GetPathToShareImage()); }, 1)) {
            state.SkipWithError("No share image was written");
            break;
        }
        GetRenderer().drawsEveryFrame = false;
        filled.Open();
        filled.player.RunSeconds(1);
        GetRenderer().drawsEveryFrame = true;
        filled.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(Done)->Arg(2000)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Tessarune
