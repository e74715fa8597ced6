#pragma once

#include <memory>

#include "core/catalogue/Item.h"
#include "core/progress/SavedData.h"

namespace Tessarune {

/// A catalogue together with the player's progress. Every change rewrites the progress file at once, unless that file
/// is left as it is; a write that fails throws FileError and leaves the change in memory for the next one.
class Items {
public:
    virtual ~Items() = default;

    virtual int GetCompletedCollectionsCount() const = 0;
    virtual std::string GetCollectionName(int collectionId) const = 0;
    virtual std::shared_ptr<Item> FindItem(int collectionId, std::string_view name) const = 0;

    const SavedData& savedData() const { return _savedData; }
    /// Writes the file, unless this is the first record given.
    void SetSavedData(SavedData data);
    /// Takes the record from the progress file. A damaged file is kept under another name, and whatever records of it
    /// can still be read are taken. A file that is there but cannot be read, or whose damage cannot be copied aside,
    /// is left as it is and never written: the changes of this run then stay in memory.
    void LoadSavedData();
    /// True when the progress file is left as it is.
    bool isFileKept() const { return _isFileKept; }
    /// For a new catalogue while the progress file is left as it is: carries on with the record in memory.
    void TakeRecordKeptBy(const Items& earlier);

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

    SavedData _savedData;
    bool _hasSavedData = false;
    bool _isFileKept = false;
};

}  // namespace Tessarune
