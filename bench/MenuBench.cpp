#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "menu/gallery/CategoriesGridAdapter.h"
#include "support/Player.h"
#include "support/TestHost.h"

namespace Tessarune {
namespace {

/// A brisk scroll, in canvas units a frame.
constexpr double kStep = 60;
constexpr int kFrames = 600;
/// The frames are shared among this many stretches, spread from the top of the page to its end.
constexpr int kStretches = 10;

/// A catalogue whose main page lists a dozen real pictures over and over, more than are ever in view together.
std::string CatalogueOf(int pictures) {
    constexpr std::array<std::pair<int, std::string_view>, 12> kPictures{{{10, "fox"},
                                                                          {12, "bloom"},
                                                                          {15, "cupcake"},
                                                                          {14, "fans"},
                                                                          {13, "lighthouse"},
                                                                          {11, "bouquet"},
                                                                          {10, "butterfly"},
                                                                          {12, "cathedral"},
                                                                          {13, "harbour"},
                                                                          {11, "tulip"},
                                                                          {10, "owl"},
                                                                          {13, "castle"}}};
    std::string xml = "<data>";
    for (int i = 0; i < pictures; ++i) {
        const auto& [category, name] = kPictures[i % kPictures.size()];
        xml +=
            fmt::format(R"(<picture name="{}_color" category="{}"><tags><tag name="all" order="{}"/></tags></picture>)",
                        name, category, i);
    }
    return xml + "</data>";
}

/// One drawn frame of scrolling, with the thumbnails that it has to load. The page is scrolled in stretches from
/// places all along it; the jumps between them are not timed. The peak of texture memory is reported beside the time.
void MenuScroll(benchmark::State& state) {
    TestHost host;
    host.Replace("data.xml", CatalogueOf(static_cast<int>(state.range(0))));
    Player player;
    player.UseHost(host);
    player.StartGame();
    player.RunSeconds(2);
    GetRenderer().drawsEveryFrame = true;

    Menu::CategoryGridAdapter& grid =
        *GetStage().FindActive<Menu::CategoriesGridAdapter>()->GetCurrentCategoryVH()->CategoryGridAdapter;
    if (grid.GetItemsCount() != state.range(0)) return state.SkipWithError("Pictures are missing");

    const double step = kStep / (grid.GetContentSize() - grid.rect().height());
    const double stretchLength = step * kFrames / kStretches;
    int frame = 0;
    std::size_t peakBytes = 0;
    for (auto _ : state) {
        if (const auto [stretch, frameInStretch] = std::div(frame++, kFrames / kStretches); frameInStretch == 0) {
            state.PauseTiming();
            grid.SetNormalizedPosition(1 - (1 - stretchLength) * stretch / (kStretches - 1));
            player.RunFrames(2);
            GetRenderer().Finish();
            state.ResumeTiming();
        }
        grid.SetNormalizedPosition(grid.GetNormalizedPosition() - step);
        player.RunFrames();
        GetRenderer().Finish();
        peakBytes = std::max(peakBytes, Texture::TotalBytes());
    }
    if (grid.GetNormalizedPosition() > step) state.SkipWithError("The end of the page was not reached");
    state.counters["peakTextureMB"] = static_cast<double>(peakBytes) / (1 << 20);
}
BENCHMARK(MenuScroll)->Arg(50)->Arg(5000)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tessarune
