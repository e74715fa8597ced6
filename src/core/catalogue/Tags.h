#pragma once

#include <string>
#include <vector>

namespace Tessarune::Tags {

/// One tab of the gallery.
struct Tag {
    // The title on the tab
    std::string en;
    std::string ru;
    std::string es;
    std::string pt;
    int categoryId = 0;
    /// The gallery opens on this tab.
    bool main = false;
    /// The name by which pictures refer to it.
    std::string title;
};

/// The tags file, in tab order.
struct Tags {
    std::vector<Tag> tags;
};

}  // namespace Tessarune::Tags
