/*
 * Holds the progress record in memory and mirrors it to the player file. The setters change the
 * record first and then write all of it through Save. Both ways of loading go through ReadFile,
 * whose result LoadSavedData ignores and ReloadSavedData uses to choose between the file and the
 * earlier record.
 */
#include "core/progress/Items.h"

#include <utility>

#include "core/session/Pathes.h"
#include "engine/base/Log.h"
#include "engine/storage/PlayerFile.h"

namespace Tessarune {
namespace {

PlayerFile ProgressFile() {
    return PlayerFile(Pathes::PathToColoredData());
}

}  // namespace

void Items::SetSavedData(SavedData data) {
    _savedData = std::move(data);
    // The exchange marks a record as present and yields the earlier flag, so after a load even the
    // first call here writes the file.
    if (std::exchange(_hasSavedData, true)) Save();
}

bool Items::ReadFile() {
    PlayerFile file = ProgressFile();
    _hasSavedData = true;
    _savedData = {};
    const std::optional<std::string> text = file.Read();
    // Without text the record stays empty, and that counts as a failure only when the file is left
    // alone.
    if (!text) return !file.isLeftAlone();
    try {
        bool isWhole = true;
        _savedData = SavedData::FromJson(*text, isWhole);
        if (isWhole) return true;
        Log::Error("Error parse saved data json. Some records or values were not readable and are left out.");
    } catch (const std::exception& error) {
        Log::Error("Error parse saved data json. {}", error.what());
    }
    // Reached both after a partial reading, when _savedData already holds the readable records,
    // and after an exception, when it is still empty.
    file.SetAsideDamaged();
    return false;
}

void Items::LoadSavedData() {
    ReadFile();
}

void Items::ReloadSavedData(const Items& earlier) {
    // On failure this replaces even the records that ReadFile has just recovered.
    if (!ReadFile()) _savedData = earlier._savedData;
}

bool Items::isFileLeftAlone() const {
    return ProgressFile().isLeftAlone();
}

void Items::SetFreeModeProgressItem(int id, std::string_view name, int progress) {
    _savedData.SetFreeModeProgress(id, name, progress);
    Save();
}

void Items::SetByNumbersModeProgressItem(int id, std::string_view name, int progress) {
    _savedData.SetByNumbersModeProgress(id, name, progress);
    Save();
}

void Items::SetItemWasFinished(int id, std::string_view name) {
    _savedData.SetItemWasFinished(id, name);
    Save();
}

void Items::SetItemFreeModeUnlocked(int id, std::string_view name) {
    _savedData.SetItemFreeModeUnlocked(id, name);
    Save();
}

void Items::RefreshColoredItem(int id, std::string_view name) {
    _savedData.RefreshColoredItem(id, name);
    Save();
}

void Items::SetUnlockedItem(int id, std::string_view name) {
    _savedData.SetUnlockedItem(id, name);
    Save();
}

void Items::SetReceivedData(std::string date) {
    _savedData.lastReceivedDate = std::move(date);
    Save();
}

bool Items::HasColoredItemWithProgress(int progress) const {
    return std::ranges::any_of(_savedData.coloredItems,
                               [progress](const ColoredItem& record) { return record.freeModeProgress >= progress; });
}

std::vector<ColoredItem> Items::GetFinishedItems() const {
    std::vector<ColoredItem> finished;
    std::ranges::copy_if(_savedData.coloredItems, std::back_inserter(finished), &ColoredItem::wasFinished);
    return finished;
}

int Items::GetCompletedItemsCount(int collectionId) const {
    return static_cast<int>(std::ranges::count(GetFinishedItems(), collectionId, &ColoredItem::collectionId));
}

void Items::Save() const {
    ProgressFile().Write(_savedData.ToJson());
}

}  // namespace Tessarune
