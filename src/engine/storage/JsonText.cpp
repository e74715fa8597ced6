/*
 * Scans a text for its nesting depth before the JSON parser sees it, and converts numbers so that
 * they stay within int or keep their short digits.
 */
#include "engine/storage/JsonText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

namespace Tessarune {
namespace {

constexpr int kDeepestNesting = 64;

/// Counted by hand: the parser's own depth callback makes it quadratic in the length of a list.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '"') {
            isInString = !isInString;
        } else if (isInString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (letter == '\\') ++i;
        } else if (letter == '[' || letter == '{') {
            if (++depth > kDeepestNesting) return true;
        } else if (letter == ']' || letter == '}') {
            // May fall below zero on a stray closing bracket, which the parser then refuses.
            --depth;
        }
    }
    return false;
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (NestsTooDeeply(text)) throw std::runtime_error("The JSON is nested too deeply");
    return Json::parse(text);
}

Json TryParseJson(std::string_view text) {
    return NestsTooDeeply(text) ? Json(Json::value_t::discarded) : Json::parse(text, nullptr, false);
}

double JsonNumber(float value) {
    const std::string digits = fmt::format("{}", value);
    double number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

int ClampedInt(const Json& number) {
    // A double holds both limits exactly, so clamping comes before the cast: 3000000000 becomes
    // 2147483647.
    return static_cast<int>(std::clamp(number.get<double>(), double{INT_MIN}, double{INT_MAX}));
}

}  // namespace Tessarune
