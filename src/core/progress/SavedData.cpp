/*
 * Converts the progress record to and from JSON and keeps the coloured pictures in order of their
 * last touch. FromJson hands one isWhole flag by reference down through ReadList and MemberReader,
 * which lower it when something is left out. The progress setters go through Touch, which finds or
 * creates a record and puts it last.
 */
#include "core/progress/SavedData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/storage/JsonText.h"

namespace Tessarune {
namespace {

/// Reads one record's members. A member of the wrong type keeps its default and makes the reading not whole; a
/// missing one is no fault, since older files lack members.
class MemberReader {
public:
    // Both references are kept, so the reader must not outlive the record or the flag.
    MemberReader(const Json& record, bool& isWhole) : _record(record), _isWhole(isWhole) {}

    void Take(const char* name, int& value) {
        // is_number also holds for fractions and for integers wider than int, hence ClampedInt
        // instead of a plain conversion.
        if (const Json* member = Find(name, &Json::is_number)) value = ClampedInt(*member);
    }
    void Take(const char* name, bool& value) {
        if (const Json* member = Find(name, &Json::is_boolean)) value = member->get<bool>();
    }
    void Take(const char* name, std::string& value) {
        if (const Json* member = Find(name, &Json::is_string)) value = member->get<std::string>();
    }
    void Take(const char* name, ColoringMode& mode) {
        // Starting from the current mode means that an absent or mistyped member casts back to the
        // same value.
        int number = static_cast<int>(mode);
        Take(name, number);
        mode = static_cast<ColoringMode>(number);
    }

    /// The picture's id and name: without them the record belongs to no picture.
    bool TakeName(ItemToSave& item) {
        // The flag is raised for the next two reads, so that it then tells about them alone,
        // whatever earlier records did to it.
        const bool wasWhole = std::exchange(_isWhole, true);
        Take("collectionId", item.collectionId);
        Take("itemName", item.itemName);
        // Returns the result of these two reads and stores the combined one: if an earlier record
        // was faulty and this name is good, the result is true while _isWhole goes back to false.
        return std::exchange(_isWhole, wasWhole && _isWhole);
    }

private:
    // The type test arrives as a pointer to a Json member function, so the overloads share one
    // lookup. Null means there is nothing to take; only a wrong type lowers the flag.
    const Json* Find(const char* name, bool (Json::*isRightType)() const noexcept) {
        const auto member = _record.find(name);
        if (member == _record.end()) return nullptr;
        if ((*member.*isRightType)()) return &*member;
        _isWhole = false;
        return nullptr;
    }

    const Json& _record;
    bool& _isWhole;
};

std::optional<ColoredItem> ReadRecord(const Json& json, bool& isWhole) {
    ColoredItem record;
    MemberReader reader(json, isWhole);
    // Comes first, so that a record dropped here has none of its other members read.
    if (!reader.TakeName(record)) return std::nullopt;
    reader.Take("byNumbersProgress", record.byNumbersProgress);
    reader.Take("freeModeProgress", record.freeModeProgress);
    reader.Take("lastColoringMode", record.lastColoringMode);
    reader.Take("wasFinished", record.wasFinished);
    reader.Take("wasInfoShowed", record.wasInfoShowed);
    reader.Take("hasFreeMode", record.hasFreeMode);
    return record;
}

std::optional<ItemToSave> ReadUnlocked(const Json& json, bool& isWhole) {
    ItemToSave item;
    if (!MemberReader(json, isWhole).TakeName(item)) return std::nullopt;
    return item;
}

/// Each readable record of a list; a record that is not an object, or names no picture, is left out.
template <class Record, class ReadOne>
std::vector<Record> ReadList(const Json& json, const char* name, bool& isWhole, ReadOne readOne) {
    // A missing list counts as empty and leaves isWhole as it was.
    std::vector<Record> records;
    const auto list = json.find(name);
    if (list == json.end()) return records;
    if (!list->is_array()) {
        isWhole = false;
        return records;
    }
    for (const Json& entry : *list) {
        // If the second of three entries is a plain number, the first and third are kept in their
        // order and isWhole ends false.
        std::optional<Record> record = entry.is_object() ? readOne(entry, isWhole) : std::nullopt;
        if (record) {
            records.push_back(std::move(*record));
        } else {
            // Needed for an entry that is not an object, since no reader has lowered the flag for
            // it.
            isWhole = false;
        }
    }
    return records;
}

// The JSON library turns a list of pairs that begin with strings into an object, so WriteRecord
// can add its members by name.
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

// The search takes the base type, so it serves both lists; a const list gives a const iterator.
template <class Records>
auto FindIn(Records& records, int id, std::string_view name) {
    return std::ranges::find_if(records, [&](const ItemToSave& record) { return record.Is(id, name); });
}

}  // namespace

SavedData SavedData::FromJson(std::string_view text, bool& isWhole) {
    const Json json = ParseJson(text);
    if (!json.is_object()) throw std::invalid_argument("the progress record is not a JSON object");
    // Set only once the text has proved to be an object, so a throw above leaves the caller's
    // variable untouched.
    isWhole = true;
    SavedData data;
    data.coloredItems = ReadList<ColoredItem>(json, "coloredItems", isWhole, ReadRecord);
    data.unlockedItems = ReadList<ItemToSave>(json, "unlockedItems", isWhole, ReadUnlocked);
    MemberReader(json, isWhole).Take("lastReceivedDate", data.lastReceivedDate);
    return data;
}

SavedData SavedData::FromJson(std::string_view text) {
    bool isWhole = true;
    return FromJson(text, isWhole);
}

std::string SavedData::ToJson() const {
    // Both lists start as arrays, so that an empty one is written as [] and reads back as a list.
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
    // Touch would create a missing record, so a picture without one has to leave here.
    if (!HasColoredItem(id, name)) return;
    ColoredItem& record = Touch(id, name);
    // The other members stay: a finished picture goes back to 0 percent and still counts as
    // finished.
    record.byNumbersProgress = 0;
    record.freeModeProgress = 0;
}

void SavedData::RemoveColoredItem(int id, std::string_view name) {
    const auto record = FindIn(coloredItems, id, name);
    if (record != coloredItems.end()) coloredItems.erase(record);
}

// The reference points into the vector, so it is good only until the list changes again.
ColoredItem& SavedData::Touch(int id, std::string_view name) {
    const auto record = FindIn(coloredItems, id, name);
    if (record == coloredItems.end()) return coloredItems.emplace_back(id, std::string(name));
    // Later records move up and keep their order: touching B in A, B, C, D gives A, C, D, B. The
    // iterator then stands at C, which is why back() is returned.
    std::rotate(record, record + 1, coloredItems.end());
    return coloredItems.back();
}

}  // namespace Tessarune
