#include "core/progress/Items.h"

#include <utility>

#include "core/session/Pathes.h"
#include "engine/base/Log.h"

namespace Tessarune {
namespace {

struct ProgressReading {
    SavedData data;
    /// Nothing may write over the file this run.
    bool isFileKept = false;
};

ProgressReading ReadProgressFile() {
    const Path path = Pathes::PathToColoredData();
    std::optional<std::string> text;
    try {
        text = Files::ReadIfPresent(path);
    } catch (const FileError& error) {
        Log::Error("{}; it is left as it is, and progress is not saved this time", error.what());
        return {.isFileKept = true};
    }
    if (!text) return {};

    ProgressReading reading;
    try {
        bool isWhole = true;
        reading.data = SavedData::FromJson(*text, isWhole);
        if (isWhole) return reading;
        Log::Error("Error parse saved data json. Some records or values were not readable and are left out.");
    } catch (const std::exception& error) {
        Log::Error("Error parse saved data json. {}", error.what());
    }
    reading.isFileKept = !Files::KeepDamagedCopy(path);
    return reading;
}

}  // namespace

void Items::SetSavedData(SavedData data) {
    _savedData = std::move(data);
    if (std::exchange(_hasSavedData, true)) Save();
}

void Items::LoadSavedData() {
    ProgressReading reading = ReadProgressFile();
    _savedData = std::move(reading.data);
    _isFileKept = reading.isFileKept;
    _hasSavedData = true;
}

void Items::TakeRecordKeptBy(const Items& earlier) {
    _savedData = earlier._savedData;
    _isFileKept = true;
    _hasSavedData = true;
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
    if (_isFileKept) return;
    Files::Write(Pathes::PathToColoredData(), _savedData.ToJson());
}

}  // namespace Tessarune
