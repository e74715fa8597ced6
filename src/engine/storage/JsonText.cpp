#include "engine/storage/JsonText.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace Tessarune {
namespace {

constexpr int kDeepestNesting = 64;

}  // namespace

Json ParseJson(std::string_view text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw std::runtime_error("The JSON is nested too deeply");
        return true;
    });
}

double JsonNumber(float value) {
    const std::string digits = fmt::format("{}", value);
    double number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace Tessarune
