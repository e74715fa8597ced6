#pragma once

namespace Tessarune {

/// The numbers are stored in the progress record.
enum class ColoringMode { None = 0, ByNumbers = 1, Free = 2 };

}  // namespace Tessarune
