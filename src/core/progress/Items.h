#pragma once

#include <memory>

#include "core/catalogue/Item.h"
#include "core/progress/SavedData.h"

namespace Tessarune {

/// A catalogue together with the player's progress. Every change rewrites the progress file at once, unless that file
/// is left alone; a write that fails throws FileError and leaves the change in memory for the next one.
class Items {
public:
    virtual ~Items() = default;

    virtual int GetCompletedCollectionsCount() const = 0;
    virtual std::string GetCollectionName(int collectionId) const = 0;
    virtual std::shared_ptr<Item> FindItem(int collectionId, std::string_view name) const = 0;

    const SavedData& savedData() const { return _savedData; }
    /// Writes the file, unless this is the first record given.
    void SetSavedData(SavedData data);
    /// Takes the record from the progress file. A damaged file is copied aside, and whatever records of it can still
    /// be read are taken. A file that is left alone (PlayerFile) gives an empty record, and this run's changes stay in
    /// memory.
    void LoadSavedData();
    /// For a new catalogue in a run that has a record already: reads the file as LoadSavedData does, but goes on with
    /// the earlier record, which is the newest, when the file is left alone now or cannot be read whole.
    void ReloadSavedData(const Items& earlier);
    bool isFileLeftAlone() const;

    void SetFreeModeProgressItem(int id, std::string_view name, int progress);
    void SetByNumbersModeProgressItem(int id, std::string_view name, int progress);
    void SetItemWasFinished(int id, std::string_view name);
    void SetItemFreeModeUnlocked(int id, std::string_view name);
    void RefreshColoredItem(int id, std::string_view name);
    void SetUnlockedItem(int id, std::string_view name);
    void SetReceivedData(std::string date);

    bool IsFreeModeItemWasStarted(int id, std::string_view name) const {
        return _savedData.IsFreeModeItemWasStarted(id, name);
    }
    bool IsByNumbersModeItemWasStarted(int id, std::string_view name) const {
        return _savedData.IsByNumbersModeItemWasStarted(id, name);
    }
    bool HasFreeMode(int id, std::string_view name) const { return _savedData.HasFreeMode(id, name); }
    bool HasFinishedItem(int id, std::string_view name) const { return _savedData.HasItemWasFinished(id, name); }
    int GetFreeModeItemProgress(int id, std::string_view name) const {
        return _savedData.GetFreeModeProgress(id, name);
    }

    /// Some picture has at least this much free-mode progress.
    bool HasColoredItemWithProgress(int progress) const;
    int GetStartedItemsCount() const { return static_cast<int>(_savedData.coloredItems.size()); }
    /// The least recently touched first.
    std::vector<ColoredItem> GetStartedItems() const { return _savedData.coloredItems; }
    int GetFinishedItemsCount() const { return static_cast<int>(GetFinishedItems().size()); }
    std::vector<ColoredItem> GetFinishedItems() const;
    int GetCompletedItemsCount(int collectionId) const;

private:
    void Save() const;

    /// False when the file cannot be read whole.
    bool ReadFile();

    SavedData _savedData;
    bool _hasSavedData = false;
};

}  // namespace Tessarune
