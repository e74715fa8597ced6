#pragma once

#include <string_view>

#include "engine/storage/Json.h"

namespace Tessarune {

/// Throws for a text that is no JSON, or nests far deeper than any of our formats: a value is copied by recursion,
/// even while it is parsed, so a long run of brackets would overflow the stack.
Json ParseJson(std::string_view text);
/// A value of no type where ParseJson would throw.
Json TryParseJson(std::string_view text);

/// A number too large for an int stops at the limit rather than wrap round into a plausible one. Needs a number.
int ClampedInt(const Json& number);

/// The double that prints with the float's own few digits: 0.1, not 0.10000000149011612.
double JsonNumber(float value);

}  // namespace Tessarune
