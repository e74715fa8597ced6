#include "core/progress/SavedData.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/storage/JsonText.h"

namespace Tessarune {
namespace {

/// A number that is too large stops at the limit.
int ReadInt(const Json& json, const char* name) {
    return static_cast<int>(std::clamp<double>(json.value(name, 0.0), INT_MIN, INT_MAX));
}

template <class Record>
Record ReadName(const Json& json) {
    return {ReadInt(json, "collectionId"), json.value("itemName", "")};
}

ColoredItem ReadRecord(const Json& json) {
    auto record = ReadName<ColoredItem>(json);
    record.byNumbersProgress = ReadInt(json, "byNumbersProgress");
    record.freeModeProgress = ReadInt(json, "freeModeProgress");
    record.lastColoringMode = static_cast<ColoringMode>(ReadInt(json, "lastColoringMode"));
    record.wasFinished = json.value("wasFinished", false);
    record.wasInfoShowed = json.value("wasInfoShowed", false);
    record.hasFreeMode = json.value("hasFreeMode", false);
    return record;
}

Json WriteName(const ItemToSave& item) {
    return {{"collectionId", item.collectionId}, {"itemName", item.itemName}};
}

Json WriteRecord(const ColoredItem& record) {
    Json json = WriteName(record);
    json["byNumbersProgress"] = record.byNumbersProgress;
    json["freeModeProgress"] = record.freeModeProgress;
    json["lastColoringMode"] = record.lastColoringMode;
    json["wasFinished"] = record.wasFinished;
    json["wasInfoShowed"] = record.wasInfoShowed;
    json["hasFreeMode"] = record.hasFreeMode;
    return json;
}

template <class Records>
auto FindIn(Records& records, int id, std::string_view name) {
    return std::ranges::find_if(records, [&](const ItemToSave& record) { return record.Is(id, name); });
}

}  // namespace

SavedData SavedData::FromJson(std::string_view text) {
    const Json json = ParseJson(text);
    SavedData data;
    for (const Json& record : json.value("coloredItems", Json::array_t()))
        data.coloredItems.push_back(ReadRecord(record));
    for (const Json& item : json.value("unlockedItems", Json::array_t())) {
        data.unlockedItems.push_back(ReadName<ItemToSave>(item));
    }
    data.lastReceivedDate = json.value("lastReceivedDate", "");
    return data;
}

std::string SavedData::ToJson() const {
    Json json{
        {"coloredItems", Json::array()}, {"unlockedItems", Json::array()}, {"lastReceivedDate", lastReceivedDate}};
    for (const ColoredItem& record : coloredItems) json["coloredItems"].push_back(WriteRecord(record));
    for (const ItemToSave& item : unlockedItems) json["unlockedItems"].push_back(WriteName(item));
    // A name in the catalogue that is not UTF-8 must not stop every later save.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const ColoredItem* SavedData::GetColoredItem(int id, std::string_view name) const {
    const auto record = FindIn(coloredItems, id, name);
    return record == coloredItems.end() ? nullptr : &*record;
}

const ColoredItem* SavedData::GetColoredItem(const ItemToSave& item) const {
    return GetColoredItem(item.collectionId, item.itemName);
}

bool SavedData::HasUnlockedItem(int id, std::string_view name) const {
    return FindIn(unlockedItems, id, name) != unlockedItems.end();
}

void SavedData::SetFreeModeProgress(int id, std::string_view name, int progress) {
    ColoredItem& record = Touch(id, name);
    record.freeModeProgress = progress;
    record.lastColoringMode = ColoringMode::Free;
}

void SavedData::SetByNumbersModeProgress(int id, std::string_view name, int progress) {
    ColoredItem& record = Touch(id, name);
    record.byNumbersProgress = progress;
    record.lastColoringMode = ColoringMode::ByNumbers;
}

void SavedData::RefreshColoredItem(int id, std::string_view name) {
    if (!HasColoredItem(id, name)) return;
    ColoredItem& record = Touch(id, name);
    record.byNumbersProgress = 0;
    record.freeModeProgress = 0;
}

void SavedData::RemoveColoredItem(int id, std::string_view name) {
    const auto record = FindIn(coloredItems, id, name);
    if (record != coloredItems.end()) coloredItems.erase(record);
}

ColoredItem& SavedData::Touch(int id, std::string_view name) {
    const auto record = FindIn(coloredItems, id, name);
    if (record == coloredItems.end()) return coloredItems.emplace_back(id, std::string(name));
    std::rotate(record, record + 1, coloredItems.end());
    return coloredItems.back();
}

}  // namespace Tessarune
