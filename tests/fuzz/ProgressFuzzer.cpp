/*
 * Loads arbitrary bytes as saved progress and drives the model through undo, save, fill and
 * replay, aborting when a step breaks a promise.
 */
#include "Fuzzer.h"
#include "coloring/model/FreeModeData.h"
#include "coloring/model/ProgressFile.h"

/// Whatever the file held, the player can go on: fill, undo everything, replay and save.
void Tessarune::Fuzz(std::string_view input) {
    using namespace Coloring;
    constexpr int kLayersCount = 2;
    static const std::vector<PictureLayer> layers(kLayersCount, {.shapes = {{}}});

    FreeModePreservationData loaded;
    try {
        loaded = ProgressFile::Read(input);
    } catch (const std::exception&) {
        return;
    }

    FreeModeData data(layers, std::move(loaded));
    // A reference, so the checks below see what each undo and fill changes.
    const FreeModePreservationData& record = data.PreservationData;
    Require(data.GetProgress() >= 0 && data.GetProgress() <= 100);
    Require(record.LastTapOfEachLayer().size() == kLayersCount);
    if (record.UndoReady()) data.DoUndo();
    Require(ProgressFile::Read(ProgressFile::Write(record)) == record);

    Require(data.DoFloodFillLayerId(1, {0, 0}));
    while (record.UndoReady()) data.DoUndo();
    // at() throws on a layer id outside the picture, which ends the run as a fault.
    for (const UserAction& action : record.userActions) data.svgColors.at(action.tap.layerId) = action.tap.color;
    Require(record.Fits(kLayersCount));
}
