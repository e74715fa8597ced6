#include <benchmark/benchmark.h>

#include <chrono>

#include "FilledPicture.h"
#include "coloring/finish/FinishScreenManager.h"
#include "coloring/finish/Recorder.h"
#include "coloring/picture/SvgUtils.h"
#include "core/GameManager.h"
#include "core/ui/CommonUiManager.h"
#include "core/ui/SceneTransitionManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"

namespace Tessarune {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTaps = 50;
constexpr int kTapsPerSwatch = 3;

/// Times the frames that a player sees. A gap runs from the end of one drawn frame to the end of the next, across the
/// frames between them that had nothing to draw; it counts unless the cover hid the whole screen when it ended. The
/// waits of the stepped clock for background work are not frames and are not timed.
class FrameGaps {
public:
    std::string step;
    Clock::duration longest{};
    std::string longestStep;

    explicit FrameGaps(Player& player) : _player(player) {
        player.frameRunner = [this] { RunFrame(); };
    }
    ~FrameGaps() { _player.frameRunner = nullptr; }

private:
    void RunFrame() {
        const std::uint64_t drawnBefore = GetRenderer().framesDrawn();
        const Clock::time_point start = Clock::now();
        _player.engine().RunFrame();
        GetRenderer().Finish();
        _sinceDrawn += Clock::now() - start;
        if (GetRenderer().framesDrawn() == drawnBefore) return;
        if (!IsScreenCovered() && _sinceDrawn > longest) {
            longest = _sinceDrawn;
            longestStep = step;
        }
        _sinceDrawn = {};
    }

    static bool IsScreenCovered() {
        const auto& cover = GameManager::Instance->uiManager->sceneTransition;
        return cover && cover->object().IsActive() && cover->object().Get<CanvasGroup>()->alpha() >= 1;
    }

    Player& _player;
    Clock::duration _sinceDrawn{};
};

/// Screen points of regions that a finger reaches in the opening view, spread over the picture.
std::vector<Vec2> ReachableRegions(Player& player, int count) {
    const int regions = Coloring::SvgUtils::GetActiveLayersCount(FilledPicture::scene().asset()->layers);
    std::vector<Vec2> points;
    for (int region = 0; region < regions && std::ssize(points) < count; region += regions / (count * 2)) {
        try {
            points.push_back(player.PointOfRegion(region));
        } catch (const std::runtime_error&) {
            // Under the palette or the top bar.
        }
    }
    if (std::ssize(points) < count) throw std::runtime_error("Too few regions are in reach");
    return points;
}

void Rest(Player& player) {
    player.RunSeconds(0.5);
}

void TapAndRest(Player& player, std::string_view path) {
    player.Tap(path);
    Rest(player);
}

/// Fifty fills from three kinds of palette, each swatch for a few taps.
void ColorRegions(Player& player, const std::vector<Vec2>& regions) {
    constexpr std::array<std::pair<const char*, const char*>, 3> kPalettes{{{"BasicTab", "Palette/Basic/{}"},
                                                                            {"GradientTab", "Palette/Gradient/{}"},
                                                                            {"TextureTab", "Palette/Texture/{}"}}};
    for (int tap = 0; tap < kTaps; ++tap) {
        const int swatch = tap / kTapsPerSwatch;
        const auto& [tab, swatches] = kPalettes[swatch % kPalettes.size()];
        if (tap % kTapsPerSwatch == 0) {
            TapAndRest(player, tab);
            player.Tap(fmt::format(fmt::runtime(swatches), 1 + swatch / 3));
        }
        player.TapAt(regions[tap]);
        player.RunSeconds(0.3);
    }
}

void MakeTrip(FilledPicture& filled, FrameGaps& gaps) {
    Player& player = filled.player;
    gaps.step = "open the picture";
    player.Tap(FilledPicture::kName);
    player.WaitForScene("ColoringScene");
    player.RunSeconds(1);

    gaps.step = "taps";
    const std::vector<Vec2> regions = ReachableRegions(player, kTaps + 3);
    ColorRegions(player, regions);
    gaps.step = "undo";
    TapAndRest(player, "TopBar/Undo");

    gaps.step = "pipette";
    TapAndRest(player, "Palette/Pipette");
    player.TapAt(regions[0]);
    Rest(player);
    player.TapAt(regions[kTaps]);
    Rest(player);

    gaps.step = "colour wheel";
    TapAndRest(player, "WheelButton");
    const Rect wheel = player.WaitFor("ColorWheel/Wheel").rect().ScreenBounds();
    player.TapAt(wheel.center() + Vec2(-40, 90));
    TapAndRest(player, "ColorWheel/Add");
    player.TapAt(regions[kTaps + 1]);
    Rest(player);

    gaps.step = "Done";
    player.Tap("TopBar/Done");
    player.RunSeconds(0.5);
    gaps.step = "replay";
    Coloring::FinishScreenManager& finish = *FilledPicture::scene().finishScreenManager;
    player.WaitUntil("the end of the recording", [&] { return !finish.recorder->isRecording(); });
    player.WaitUntil("the buttons", [&] { return finish.frontCanvasGroup->blocksInput; });

    // Each toast shows and goes again.
    gaps.step = "Save image";
    player.Tap("SaveImage");
    player.RunSeconds(3.1);
    gaps.step = "Save video";
    player.Tap("SaveVideo");
    player.RunSeconds(3.1);
    gaps.step = "Share";
    player.Tap("Buttons/Share");
    player.Tap("Bubble/Image");
    player.TapAt({20, 1000});
    Rest(player);

    gaps.step = "Back to the menu";
    player.Tap("FinishScreen/Home");
    player.WaitForScene("MenuScene");
    Rest(player);
    gaps.step = "the menu's first scroll";
    const Vec2 middle = GetScreen().bounds().center();
    player.Drag(middle, middle + Vec2(0, 400), 0.3);
    player.RunSeconds(1);
}

/// A whole trip on the stepped clock, as a player makes it, from the menu to a finished picture with its image, video
/// and share, and back to the menu's first scroll. Its time is the longest wait between two frames that the player
/// sees, and its label the step in which that wait fell.
void LongestFrame(benchmark::State& state) {
    FilledPicture filled(static_cast<int>(state.range(0)), FilledPicture::OnTheMenu{});
    GetRenderer().drawsEveryFrame = true;
    FrameGaps gaps(filled.player);
    Clock::duration worst{};
    for (auto _ : state) {
        gaps.longest = {};
        MakeTrip(filled, gaps);
        state.SetIterationTime(std::chrono::duration<double>(gaps.longest).count());
        if (gaps.longest > worst) {
            worst = gaps.longest;
            state.SetLabel(gaps.longestStep);
        }
    }
    state.counters["frames"] = static_cast<double>(GetRenderer().framesDrawn());
}
BENCHMARK(LongestFrame)->Arg(2000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tessarune
