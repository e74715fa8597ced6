#pragma once

#include <fmt/core.h>

#include <string>

namespace Tessarune::Pack {

/// A whole drawing around some elements.
inline std::string Svg(std::string_view elements, int width = 100, int height = 100) {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {} {}'>{}</svg>", width, height, elements);
}

}  // namespace Tessarune::Pack
