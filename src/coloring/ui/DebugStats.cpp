#include "coloring/ui/DebugStats.h"

#include <fmt/format.h>

#include "coloring/ColoringFreeModeManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Screen.h"
#include "engine/render/Renderer.h"

namespace Tessarune::Coloring {
namespace {

constexpr double kSampleSeconds = 0.5;
constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

void DebugStats::OnLateUpdate() {
    _sampleSeconds += DeltaTime();
    ++_framesRun;
    const bool isOnScreen = IsOnScreen();
    // A panel that has just come out shows what it has so far rather than what it had when it went.
    const bool cameOut = isOnScreen && !_wasOnScreen;
    _wasOnScreen = isOnScreen;
    if (_sampleSeconds < kSampleSeconds && !cameOut) return;

    if (isOnScreen) ShowValues();
    if (cameOut) return;
    _sampleSeconds = 0;
    _framesRun = 0;
    _framesDrawnBefore = GetRenderer().framesDrawn();
}

bool DebugStats::IsOnScreen() const {
    return rect().ScreenBounds().Overlaps(GetScreen().bounds());
}

void DebugStats::ShowValues() {
    const Renderer& renderer = GetRenderer();
    frameTime->SetText(fmt::format("{:.1f}", _sampleSeconds / _framesRun * kMillisecondsPerSecond));
    drawCalls->SetText(fmt::format("{}", renderer.drawCount()));
    framesDrawn->SetText(fmt::format("{} / {}", renderer.framesDrawn() - _framesDrawnBefore, _framesRun));

    // Before the picture has loaded there is nothing to count.
    if (!freeMode || !freeMode->Data) return;
    const FreeModeData& data = *freeMode->Data;
    const auto lastTaps = data.PreservationData.LastTapOfEachLayer();
    const auto filled = std::ranges::count_if(lastTaps, [](const FreeModeTap* tap) { return tap != nullptr; });
    regionsFilled->SetText(fmt::format("{} / {}", filled, data.activeLayersCount()));
    progress->SetText(fmt::format("{}", data.GetProgress()));
}

}  // namespace Tessarune::Coloring
