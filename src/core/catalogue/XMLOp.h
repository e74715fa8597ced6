#pragma once

#include "core/catalogue/Tags.h"
#include "core/catalogue/XmlItem.h"
#include "engine/storage/Files.h"

namespace Tessarune {

/// Says why a text is not a usable catalogue file.
struct CatalogueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads and writes the two catalogue files. T is Tags::Tags or Data::Data.
namespace XMLOp {

/// Throws CatalogueError for anything that could not be loaded: bad or cut-off XML, another root element, a malformed
/// value, a repeated title, a picture without `tags`.
template <class T>
T Parse(std::string_view text);
template <>
Tags::Tags Parse(std::string_view text);
template <>
Data::Data Parse(std::string_view text);

/// Throws FileError or CatalogueError.
template <class T>
T Deserialize(const Path& path) {
    return Parse<T>(Files::Read(path));
}

void Serialize(const Tags::Tags& tags, const Path& path);
void Serialize(const Data::Data& data, const Path& path);

}  // namespace XMLOp
}  // namespace Tessarune
