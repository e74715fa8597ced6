#pragma once

#include <memory>

namespace Tessarune {
struct XmlItem;
}

namespace Tessarune::Menu {

/// What the menu remembers from one visit to the next within a run, so that it comes back where the player left it.
struct MenuSessionData {
    static constexpr int kNoPage = -10;

    MenuSessionData() = delete;

    /// The pager's normalized position at the last tap on a picture.
    static inline double mainScrollPosition = 0;
    /// The tab of the picture tapped last.
    static inline int previousCollection = kNoPage;
    /// Null after a tap in the player's own gallery.
    static inline std::shared_ptr<XmlItem> previousItem;
    /// Until the pager has placed itself for the first time.
    static bool firstLaunch;
    /// The pages of this visit have been made.
    static inline bool wasFirstDataRecycled = false;
};

}  // namespace Tessarune::Menu
