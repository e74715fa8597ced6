/*
 * Times the import of one detailed SVG drawing, from its path to a finished picture.
 */
#include <benchmark/benchmark.h>

#include "engine/picture/PictureFile.h"
#include "pack/Importer.h"
#include "support/SourceContent.h"

namespace Tessarune {
namespace {

void Import(benchmark::State& state) {
    const Path drawing = SourceContentFolder() / "pictures/12 Mandalas/cathedral_color.svg";
    for ([[maybe_unused]] auto run : state) {
        const VectorPicture picture = Pack::ImportSvgFile(drawing).picture;
        // The argument is the least number of regions accepted, not a size to generate.
        if (std::ssize(picture.layers) < state.range()) state.SkipWithError("The picture has too few regions");
        state.counters["regions"] = static_cast<double>(picture.layers.size());
        // The encoding runs inside the loop, so its cost is part of the measured time.
        state.counters["bytes"] = static_cast<double>(EncodePicture(picture).size());
    }
}

BENCHMARK(Import)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tessarune
