#include <benchmark/benchmark.h>

#include "core/catalogue/CatalogueFiles.h"
#include "core/catalogue/XMLOp.h"
#include "core/session/Pathes.h"
#include "engine/base/Random.h"
#include "support/SteppedEngine.h"

namespace Tessarune {
namespace {

constexpr int kThemes = 20;
constexpr int kOneStartedIn = 10;

/// Every picture is in "all" and in one theme, in shuffled order; a quarter are offline and a tenth are started.
void WriteCatalogue(const CatalogueFiles& files, int pictures) {
    Tags::Tags tags{{{.title = "all"}, {.title = "offline"}}};
    for (int theme = 0; theme < kThemes; ++theme) {
        tags.tags.push_back({.categoryId = theme, .title = fmt::format("theme{}", theme)});
    }

    Data::Data data;
    SavedData progress;
    for (int i = 0; i < pictures; ++i) {
        XmlItem& item = *data.items.emplace_back(std::make_shared<XmlItem>(fmt::format("picture{}_color", i)));
        item.categoryId = i % kThemes;
        item.isOffline = i % 4 == 0;
        item.backColorStr = "#2B2540";
        item.tags = {{"all", GetRandom().Int(0, pictures)},
                     {fmt::format("theme{}", item.categoryId), GetRandom().Int(0, pictures)}};
        if (i % kOneStartedIn == 0) progress.SetFreeModeProgress(item.categoryId, item.itemName, 50);
    }
    XMLOp::Serialize(tags, files.tags);
    XMLOp::Serialize(data, files.data);
    Files::Write(Pathes::PathToColoredData(), progress.ToJson());
}

/// From the three files to the ordered catalogue with its progress, as on every return to the menu.
void CatalogueLoad(benchmark::State& state) {
    SteppedEngine engine;
    engine.StartEngine();
    const CatalogueFiles files{Pathes::PathToLocalTags(), Pathes::PathToLocalData()};
    WriteCatalogue(files, static_cast<int>(state.range(0)));

    for (auto _ : state) {
        const std::shared_ptr<Categories> catalogue = LoadCatalogue(files, files);
        catalogue->LoadSavedData();
        if (std::ssize(catalogue->allItems) != state.range(0)) state.SkipWithError("Pictures are missing");
    }
}
BENCHMARK(CatalogueLoad)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tessarune
