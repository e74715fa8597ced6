#pragma once

#include "core/catalogue/Item.h"

namespace Tessarune::Struct::Yastrel {

/// The catalogue entry that the authors' tool is editing, with the collection that it goes into.
struct LibraryItem : Item {
    int collectionId = 0;
    /// In lower case.
    std::string collectionName;
};

}  // namespace Tessarune::Struct::Yastrel
