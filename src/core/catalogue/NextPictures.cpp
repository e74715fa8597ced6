/*
 * Draws random suggestions in two steps: Candidates removes what is already started or on screen,
 * and Pick fills a fixed number of places from the rest. Neither step changes the catalogue.
 */
#include "core/catalogue/NextPictures.h"

#include <set>

#include "core/utils/RandomPick.h"

namespace Tessarune::NextPictures {
namespace {

constexpr int kPhonePicks = 6;
constexpr int kTabletPicks = 9;
constexpr int kFreePicks = 2;
constexpr int kLockedPicks = 2;

/// A type that this version does not know opens like a free picture, so it is counted as one here too.
bool IsFree(const Item& item) {
    return item.type != ItemType::Ads;
}

// Places 0 and 1 want a free picture, 2 and 3 a locked one, and from 4 on anything will do.
bool IsPreferredAt(int place, const Item& item) {
    if (place < kFreePicks) return IsFree(item);
    if (place < kFreePicks + kLockedPicks) return !IsFree(item);
    return true;
}

}  // namespace

XmlItems Candidates(const Categories& catalogue, int currentCollectionId, std::string_view currentItemName) {
    std::set<std::pair<int, std::string_view>> excluded{{currentCollectionId, currentItemName}};
    for (const ColoredItem& record : catalogue.savedData().coloredItems) {
        excluded.emplace(record.collectionId, record.itemName);
    }
    // This copies the list of shared pointers, so the erasing below leaves the catalogue's own
    // list whole.
    XmlItems candidates = catalogue.allItems;
    std::erase_if(candidates, [&](const auto& item) { return excluded.contains({item->categoryId, item->itemName}); });
    return candidates;
}

std::vector<ItemToSave> Pick(const XmlItems& candidates, bool isTablet) {
    std::vector<ItemToSave> picks;
    // Sees picks as it grows, and compares names only: equal names from two categories count as
    // one.
    const auto isUnpicked = [&picks](const auto& item) {
        return std::ranges::find(picks, item->itemName, &ItemToSave::itemName) == picks.end();
    };
    for (int place = 0; place < (isTablet ? kTabletPicks : kPhonePicks); ++place) {
        const auto* pick =
            RandomPick(candidates, [&](const auto& item) { return IsPreferredAt(place, *item) && isUnpicked(item); });
        if (!pick) pick = RandomPick(candidates, isUnpicked);
        // Nothing unpicked is left, so later places would fail as well.
        if (!pick) break;
        picks.push_back({(*pick)->categoryId, (*pick)->itemName});
    }
    return picks;
}

}  // namespace Tessarune::NextPictures
