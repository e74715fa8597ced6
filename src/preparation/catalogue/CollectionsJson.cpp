/*
 * Turns the catalogue into JSON text and back. A Members overload lists the keys and fields of one
 * record type, and the recursive Read and Write both walk these lists, so a field added to a list
 * is at once read and written. Which branch a value takes is settled at compile time by its type:
 * plain value, list or record. A value of the wrong kind makes the JSON library throw, and the
 * exception passes through FromJson to its caller.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/JsonText.h"
#include "preparation/catalogue/Collections.h"

namespace Tessarune::Struct::Yastrel {
namespace {

// Lets one overload take both the mutable record that Read fills and the const one that Write
// gets.
template <class Record, class Plain>
concept Is = std::same_as<std::remove_const_t<Record>, Plain>;

// Each record's members in file order, for reading and for writing.

void Members(Is<Item> auto& item, auto visit) {
    // The quoted names are the keys in the file: changing one makes Read miss the member in files
    // already written.
    visit("itemName", item.itemName);
    visit("categoryId", item.categoryId);
    visit("type", item.type);
    visit("isOffline", item.isOffline);
    visit("offset", item.offset);
    visit("backIsImage", item.backIsImage);
    visit("rasterBack", item.rasterBack);
    visit("rasterFront", item.rasterFront);
    visit("backColorStr", item.backColorStr);
}

void Members(Is<TemporaryCollectionInfo> auto& info, auto visit) {
    visit("initiateDate", info.initiateDate);
    visit("expirationDate", info.expirationDate);
    visit("leftSubstrateStr", info.leftSubstrateStr);
    visit("rightSubstrateStr", info.rightSubstrateStr);
    visit("leftFrameStr", info.leftFrameStr);
    visit("rightFrameStr", info.rightFrameStr);
    visit("leftTextStr", info.leftTextStr);
    visit("rightTextStr", info.rightTextStr);
}

void Members(Is<LocalizedName> auto& names, auto visit) {
    visit("ruName", names.ruName);
    visit("enName", names.enName);
    visit("esName", names.esName);
    visit("ptName", names.ptName);
}

void Members(Is<CollectionInfo> auto& info, auto visit) {
    visit("type", info.type);
    visit("tempInfo", info.tempInfo);
    visit("leftColorStr", info.leftColorStr);
    visit("rightColorStr", info.rightColorStr);
    visit("localizedNames", info.localizedNames);
}

void Members(Is<Collection> auto& collection, auto visit) {
    visit("collectionId", collection.collectionId);
    visit("collectionName", collection.collectionName);
    visit("info", collection.info);
    visit("items", collection.items);
}

void Members(Is<Collections> auto& root, auto visit) {
    visit("apiVersion", root.apiVersion);
    visit("collections", root.collections);
}

// Enums count as scalars, so CollectionType is stored as its number.
template <class T>
concept Plain = std::is_scalar_v<T> || std::same_as<T, std::string>;

template <class T>
void Read(const Json& json, T& value) {
    // Must be asked before the range test, since a std::string is a range too and would be taken
    // for a list.
    if constexpr (Plain<T>) {
        json.get_to(value);
    } else if constexpr (std::ranges::range<T>) {
        // Appends to what the list holds, which is nothing for the fresh root of FromJson.
        for (const Json& element : json.get_ref<const Json::array_t&>()) Read(element, value.emplace_back());
    } else {
        const auto& object = json.get_ref<const Json::object_t&>();
        Members(value, [&](const char* name, auto& member) {
            const auto found = object.find(name);
            // A null counts as missing, so "apiVersion": null leaves 0. Keys that no list names
            // are passed over, and so are gone after the next write.
            if (found != object.end() && !found->second.is_null()) Read(found->second, member);
        });
    }
}

template <class T>
Json Write(const T& value) {
    // Comes before the plain case, which would take a float as well and bypass JsonNumber.
    if constexpr (std::same_as<T, float>) {
        return JsonNumber(value);
    } else if constexpr (Plain<T>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(Write(element));
        return list;
    } else {
        Json object;
        Members(value, [&](const char* name, const auto& member) { object[name] = Write(member); });
        return object;
    }
}

}  // namespace

Collections Collections::FromJson(std::string_view text) {
    Collections root;
    Read(ParseJson(text), root);
    return root;
}

std::string Collections::ToJson() const {
    return Write(*this).dump();
}

}  // namespace Tessarune::Struct::Yastrel
