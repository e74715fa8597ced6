#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/Item.h"

namespace Tessarune {

namespace Data {

/// Lists a picture in the category with this title; smaller orders come first.
struct Tag {
    std::string name;
    int order = 0;
};

using Tags = std::vector<Tag>;

}  // namespace Data

/// A picture as the data file describes it.
struct XmlItem : Item {
    using Item::Item;

    bool isNew = false;
    bool special = false;
    Data::Tags tags;
};

/// Pictures are shared, so whoever still shows one from before a catalogue reload stays valid.
using XmlItems = std::vector<std::shared_ptr<XmlItem>>;

namespace Data {

/// The data file: every picture, in file order.
struct Data {
    XmlItems items;
};

}  // namespace Data
}  // namespace Tessarune
