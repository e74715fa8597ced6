#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"

namespace Tessarune {

/// Each fuzzer defines this. An exception that leaves it is a fault.
void Fuzz(std::string_view input);

inline void Require(bool promise) {
    if (!promise) std::abort();
}

}  // namespace Tessarune

// NOLINTNEXTLINE(misc-definitions-in-headers): a fuzzer is a single source file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tessarune::Log::SetPrintedLevel(Tessarune::Log::Level::Error);
    Tessarune::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
