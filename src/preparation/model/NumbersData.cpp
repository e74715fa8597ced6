/*
 * Converts labels and palette information to and from JSON. Both classes share ReadInfo and
 * WriteInfo, so the palette has the same form alone and inside the "info" field of the labels.
 * Absent fields get defaults on reading, and Fits decides afterwards whether a palette can be
 * used.
 */
#include "preparation/model/NumbersData.h"

#include <nlohmann/json.hpp>

#include "engine/storage/JsonText.h"

namespace Tessarune::Preparation {
namespace {

ByNumbersPaletteColors ReadInfo(const Json& json) {
    ByNumbersPaletteColors info;
    for (const Json& entry : json.value("colors", Json::array_t())) {
        // An entry without an id gets -1, which makes Fits refuse the palette.
        info.colors.emplace_back(entry.value("id", -1)).isBlack = entry.value("isBlack", false);
    }
    return info;
}

Json WriteInfo(const ByNumbersPaletteColors& info) {
    Json colors = Json::array();
    for (const ColorInfo& color : info.colors) colors.push_back({{"id", color.id}, {"isBlack", color.isBlack}});
    return {{"colors", std::move(colors)}};
}

}  // namespace

ByNumbersPaletteColors::ByNumbersPaletteColors(int colorsCount) {
    for (int id = 0; id < colorsCount; ++id) colors.emplace_back(id);
}

// The ids must be 0 to colorsCount - 1, each once, in whatever order: 2, 0, 1 fits three colours,
// while 0, 0, 1 and 0, 1 do not. The isBlack flags play no part.
bool ByNumbersPaletteColors::Fits(int colorsCount) const {
    return std::ranges::is_permutation(colors, ByNumbersPaletteColors(colorsCount).colors, {}, &ColorInfo::id,
                                       &ColorInfo::id);
}

ByNumbersPaletteColors ByNumbersPaletteColors::FromJson(std::string_view text) {
    return ReadInfo(ParseJson(text));
}

std::string ByNumbersPaletteColors::ToJson() const {
    return WriteInfo(*this).dump();
}

// Later labels move down by one place, so indexes held elsewhere shift. An id out of range is
// ignored.
void NumbersData::RemoveElementAt(int id) {
    if (id >= 0 && id < std::ssize(data)) data.erase(data.begin() + id);
}

NumbersData NumbersData::FromJson(std::string_view text) {
    const Json json = ParseJson(text);
    NumbersData numbers;
    for (const Json& label : json.value("data", Json::array_t())) {
        const Json position = label.value("position", Json::object());
        // Labels keep the array's order, and a missing coordinate or scale becomes 0.
        numbers.data.push_back({{position.value("x", 0.0f), position.value("y", 0.0f)}, label.value("scale", 0.0f)});
    }
    numbers.info = ReadInfo(json.value("info", Json::object()));
    return numbers;
}

std::string NumbersData::ToJson() const {
    Json labels = Json::array();
    for (const auto& [position, scale] : data) {
        labels.push_back({{"position", {{"x", JsonNumber(position.x)}, {"y", JsonNumber(position.y)}}},
                          {"scale", JsonNumber(scale)}});
    }
    return Json{{"data", std::move(labels)}, {"info", WriteInfo(info)}}.dump();
}

}  // namespace Tessarune::Preparation
