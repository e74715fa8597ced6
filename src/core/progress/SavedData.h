#pragma once

#include <vector>

#include "core/progress/ColoredItem.h"

namespace Tessarune {

/// The progress record in memory. Changes that must reach the disk go through Items.
struct SavedData {
    /// The most recently touched last.
    std::vector<ColoredItem> coloredItems;
    /// In unlock order; a picture may be here more than once.
    std::vector<ItemToSave> unlockedItems;
    std::string lastReceivedDate;

    /// Missing members keep their defaults and unknown ones are ignored. Reads record by record: a member of the wrong
    /// type keeps its default, a record that is no object or names no picture is left out, and `isWhole` is false if
    /// either happened. Throws for a text that is no JSON object.
    static SavedData FromJson(std::string_view text, bool& isWhole);
    static SavedData FromJson(std::string_view text);
    std::string ToJson() const;

    /// Null without a record. The pointer is good until the next change.
    const ColoredItem* GetColoredItem(int id, std::string_view name) const;
    const ColoredItem* GetColoredItem(const ItemToSave& item) const;

    bool HasColoredItem(int id, std::string_view name) const { return GetColoredItem(id, name) != nullptr; }
    bool HasUnlockedItem(int id, std::string_view name) const;
    bool HasFreeMode(int id, std::string_view name) const { return Read(id, name, &ColoredItem::hasFreeMode); }
    bool HasItemWasFinished(int id, std::string_view name) const { return Read(id, name, &ColoredItem::wasFinished); }
    bool HasInfoWasShowed(int id, std::string_view name) const { return Read(id, name, &ColoredItem::wasInfoShowed); }
    int GetFreeModeProgress(int id, std::string_view name) const {
        return Read(id, name, &ColoredItem::freeModeProgress);
    }
    bool IsFreeModeItemWasStarted(int id, std::string_view name) const { return GetFreeModeProgress(id, name) > 0; }
    bool IsByNumbersModeItemWasStarted(int id, std::string_view name) const {
        return Read(id, name, &ColoredItem::byNumbersProgress) > 0;
    }

    // Each makes the picture's record if there is none, and moves it to the end.
    void SetFreeModeProgress(int id, std::string_view name, int progress);
    void SetByNumbersModeProgress(int id, std::string_view name, int progress);
    void SetItemWasFinished(int id, std::string_view name) { Touch(id, name).wasFinished = true; }
    void SetItemFreeModeUnlocked(int id, std::string_view name) { Touch(id, name).hasFreeMode = true; }
    void SetInfoWasShowed(int id, std::string_view name) { Touch(id, name).wasInfoShowed = true; }

    /// Sets the progress of an existing record back to 0.
    void RefreshColoredItem(int id, std::string_view name);
    void RemoveColoredItem(int id, std::string_view name);
    void SetUnlockedItem(int id, std::string_view name) { unlockedItems.push_back({id, std::string(name)}); }

private:
    template <class Value>
    Value Read(int id, std::string_view name, Value ColoredItem::*member) const {
        const ColoredItem* record = GetColoredItem(id, name);
        return record ? record->*member : Value{};
    }

    ColoredItem& Touch(int id, std::string_view name);
};

}  // namespace Tessarune
