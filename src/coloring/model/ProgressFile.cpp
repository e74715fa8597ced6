/*
 * Turns a record into JSON text and back through two sets of overloads, one for each direction.
 * Write prints into one string, with the Append overloads calling each other down to plain numbers
 * and strings. Read first parses the whole text into a tree, from which Take and TakeMember fill a
 * record that starts with its defaults. Member names are spelled out on both sides, so a name
 * changed on one side only makes Read fall back to the default without an error.
 */
#include "coloring/model/ProgressFile.h"

#include <fmt/compile.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace Tessarune::Coloring::ProgressFile {
namespace {

// A long record runs to megabytes and is saved while the player waits, so it is printed straight into the text.

void Append(std::string& text, const std::string& value) {
    // The JSON library escapes quotes, backslashes and control characters.
    text += value.empty() ? "\"\"" : nlohmann::json(value).dump();
}

void Append(std::string& text, Color32 color) {
    // A doubled brace in the format prints a single one, so a red of 255 starts the text with
    // {"r":255.
    text += fmt::format(FMT_COMPILE(R"({{"r":{},"g":{},"b":{},"a":{}}})"), color.r, color.g, color.b, color.a);
}

void Append(std::string& text, const GradientColor& fill) {
    text += R"({"firstColor":)";
    Append(text, fill.firstColor);
    text += R"(,"secondColor":)";
    Append(text, fill.secondColor);
    text += R"(,"textureName":)";
    Append(text, fill.textureName);
    // Both image members are fixed text that Take passes over; a texture comes back by its name
    // alone.
    text += R"(,"texture":{"instanceID":0},"texturePreview":{"instanceID":0}})";
}

void Append(std::string& text, const FreeModeTap& tap) {
    text += fmt::format(FMT_COMPILE(R"({{"layerId":{},"color":)"), tap.layerId);
    Append(text, tap.color);
    text += fmt::format(FMT_COMPILE(R"(,"tapPos":{{"x":{},"y":{}}}}})"), tap.tapPos.x, tap.tapPos.y);
}

void Append(std::string& text, const UserAction& action) {
    text += R"({"tap":)";
    Append(text, action.tap);
    text += action.isReverse ? R"(,"isReverse":true})" : R"(,"isReverse":false})";
}

template <class T>
void AppendList(std::string& text, std::string_view name, const std::vector<T>& values) {
    text += fmt::format(R"(,"{}":[)", name);
    for (const T& value : values) {
        // The first element is told by its address, since an equal value may occur again later in
        // the list.
        if (&value != values.data()) text += ',';
        Append(text, value);
    }
    text += ']';
}

using Node = nlohmann::json;

/// A number that is too large for its field stops at the field's limit rather than wrap round into a plausible one.
template <class Number>
    requires std::is_arithmetic_v<Number>
void Take(const Node& node, Number& value) {
    using Limits = std::numeric_limits<Number>;
    // An 8-bit field given 300 takes 255, and a whole-number field given 12.7 takes 12. The lower
    // limit is `lowest` because `min` of a floating type is its smallest positive value.
    value = static_cast<Number>(std::clamp<double>(node.get<double>(), Limits::lowest(), Limits::max()));
}

void Take(const Node& node, bool& value) {
    node.get_to(value);
}

void Take(const Node& node, std::string& value) {
    // TakeMember already skips null members; this test serves a null inside a list, which leaves
    // an empty string.
    if (!node.is_null()) node.get_to(value);
}

// Declared ahead of the templates that call them, because argument-dependent lookup does not
// search this namespace for these types.
void Take(const Node& node, Color32& color);
void Take(const Node& node, Vec2& point);
void Take(const Node& node, GradientColor& fill);
void Take(const Node& node, FreeModeTap& tap);
void Take(const Node& node, UserAction& action);

template <class T>
void Take(const Node& node, std::vector<T>& values) {
    // Each element starts from its defaults, so a tap without a colour is white.
    for (const Node& element : node.get_ref<const Node::array_t&>()) Take(element, values.emplace_back());
}

template <class T>
void TakeMember(const Node& node, const char* name, T& value) {
    const auto& members = node.get_ref<const Node::object_t&>();
    const auto member = members.find(name);
    if (member != members.end() && !member->second.is_null()) Take(member->second, value);
}

void Take(const Node& node, Color32& color) {
    TakeMember(node, "r", color.r);
    TakeMember(node, "g", color.g);
    TakeMember(node, "b", color.b);
    TakeMember(node, "a", color.a);
}

void Take(const Node& node, Vec2& point) {
    TakeMember(node, "x", point.x);
    TakeMember(node, "y", point.y);
}

void Take(const Node& node, GradientColor& fill) {
    TakeMember(node, "firstColor", fill.firstColor);
    TakeMember(node, "secondColor", fill.secondColor);
    TakeMember(node, "textureName", fill.textureName);
}

void Take(const Node& node, FreeModeTap& tap) {
    TakeMember(node, "layerId", tap.layerId);
    TakeMember(node, "color", tap.color);
    TakeMember(node, "tapPos", tap.tapPos);
}

void Take(const Node& node, UserAction& action) {
    TakeMember(node, "tap", action.tap);
    TakeMember(node, "isReverse", action.isReverse);
}

}  // namespace

std::string Write(const FreeModePreservationData& record) {
    std::string text = fmt::format(R"({{"currentTapId":{})", record.currentTapId);
    AppendList(text, "taps", record.taps);
    AppendList(text, "userActions", record.userActions);
    AppendList(text, "colors", record.colors);
    AppendList(text, "textures", record.textures);
    text += '}';
    return text;
}

FreeModePreservationData Read(std::string_view text) {
    const Node root = Node::parse(text);
    FreeModePreservationData record;
    // Without this member the id stays -1: the loaded taps cannot be undone, and the next fill
    // drops them.
    TakeMember(root, "currentTapId", record.currentTapId);
    TakeMember(root, "taps", record.taps);
    TakeMember(root, "userActions", record.userActions);
    TakeMember(root, "colors", record.colors);
    TakeMember(root, "textures", record.textures);
    return record;
}

}  // namespace Tessarune::Coloring::ProgressFile
