#pragma once

#include <glm/vec2.hpp>

#include <set>
#include <string>
#include <string_view>

namespace Tessarune::Pack {

/// A drawing as Cairo writes it: style sheets, units, arcs, markers and text have all become plain paths.
struct FlatSvg {
    std::string text;
    /// Of the canvas, in the coordinates of the text.
    glm::dvec2 size{};
    std::set<std::string> warnings;
};

/// Reads no other file, whatever the drawing refers to. Throws ImportError.
FlatSvg FlattenSvg(std::string_view svg);

}  // namespace Tessarune::Pack
