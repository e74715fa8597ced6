#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "engine/render/Renderer.h"
#include "support/Player.h"

namespace Tessarune {
namespace {

constexpr int kTrips = 50;
constexpr int kWarmTrips = 5;

double ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / 1e6;
}

void MakeTrip(Player& player, std::string_view picture) {
    player.Tap(picture);
    player.WaitForScene("ColoringScene");
    for (const int region : player.LargestRegions(3)) player.TapAt(player.PointOfRegion(region));
    player.Tap("TopBar/Done");
    player.WaitFor("SaveImage");
    player.RunSeconds(1);
    player.Tap("FinishScreen/Home");
    player.WaitForScene("MenuScene");
}

/// From the menu to a picture, its recorded finish and back, with every frame drawn. The memory is the whole
/// process's, so this comes first in a run, before other benchmarks have grown the heap.
void Trips(benchmark::State& state) {
    Player player;
    player.clock.step = 1.0 / 15;
    player.StartGame();
    GetRenderer().drawsEveryFrame = true;
    int trips = 0;
    for ([[maybe_unused]] auto trip : state) {
        MakeTrip(player, trips % 2 == 0 ? "fox_color" : "bloom_color");
        if (++trips == kWarmTrips) state.counters["MB_after_5"] = ResidentMegabytes();
    }
    state.counters["MB_after_50"] = ResidentMegabytes();
}
BENCHMARK(Trips)->Iterations(kTrips)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Tessarune
