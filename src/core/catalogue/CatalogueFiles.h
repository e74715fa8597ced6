#pragma once

#include "core/catalogue/Categories.h"
#include "engine/storage/Files.h"

namespace Tessarune {

/// The two files that make a catalogue.
struct CatalogueFiles {
    Path tags;
    Path data;

    /// The pair that ships with the game in that folder.
    static CatalogueFiles BuiltIn(const Path& folder, bool useTestStruct);
};

/// Reads the downloaded files, with the built-in one in place of each that is missing. When that fails it logs why
/// and reads the built-in pair. Null if those fail too. The progress record is not loaded.
std::shared_ptr<Categories> LoadCatalogue(const CatalogueFiles& downloaded, const CatalogueFiles& builtIn);

}  // namespace Tessarune
