#pragma once

#include <cstdint>

/// Counts changes to what is drawn, so that a frame in which nothing changed costs nothing. The world and the UI are
/// counted apart: a moving button does not redraw the picture behind it. Main thread only.
namespace Tessarune::Changes {

inline std::uint64_t world = 1;
inline std::uint64_t ui = 1;

/// Stores a value and counts a change if it differs.
template <class T, class Value>
bool Assign(std::uint64_t& counter, T& field, const Value& value) {
    if (field == value) return false;
    field = value;
    ++counter;
    return true;
}

}  // namespace Tessarune::Changes
