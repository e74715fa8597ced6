/*
 * Loads arbitrary bytes as saved data, colours one item and checks that what is saved loads again.
 */
#include "Fuzzer.h"
#include "core/progress/SavedData.h"

void Tessarune::Fuzz(std::string_view input) {
    SavedData data;
    try {
        data = SavedData::FromJson(input);
    } catch (const std::exception&) {
        return;
    }

    constexpr int kProgress = 40;
    data.RefreshColoredItem(10, "fox_color");
    data.SetFreeModeProgress(10, "fox_color", kProgress);
    Require(data.HasColoredItem(10, "fox_color"));
    const std::string saved = data.ToJson();
    // Compares text with text, so a second save must change nothing.
    Require(SavedData::FromJson(saved).ToJson() == saved);
}
