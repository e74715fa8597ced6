/*
 * Times the placing of labels on the layers of one detailed drawing.
 */
#include <benchmark/benchmark.h>

#include "pack/Importer.h"
#include "preparation/model/NewPositionsFinder.h"
#include "support/SourceContent.h"

namespace Tessarune {
namespace {

void Labels(benchmark::State& state) {
    // Imported once, ahead of the loop, so that only PlaceLabels is timed.
    const auto layers =
        Pack::ImportSvgFile(SourceContentFolder() / "pictures/12 Mandalas/cathedral_color.svg").picture.layers;
    // An error set here, before the loop, keeps the loop from running at all.
    if (std::ssize(layers) < state.range()) state.SkipWithError("The picture has too few regions");
    for ([[maybe_unused]] auto run : state) {
        state.counters["labels"] =
            static_cast<double>(Preparation::NewPositionsFinder::PlaceLabels(layers).data.size());
    }
}

BENCHMARK(Labels)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tessarune
