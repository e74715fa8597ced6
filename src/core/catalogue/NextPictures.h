#pragma once

#include "core/catalogue/Categories.h"

/// What to colour next: pictures that the player has never touched, chosen afresh on every call.
namespace Tessarune::NextPictures {

/// Every picture without a progress record, other than the current one, in catalogue order.
XmlItems Candidates(const Categories& catalogue, int currentCollectionId, std::string_view currentItemName);

/// Up to six on a phone and nine on a tablet, no name twice: two free ones, two that are not, then any. Where a kind
/// runs out, any other takes its place.
std::vector<ItemToSave> Pick(const XmlItems& candidates, bool isTablet);

}  // namespace Tessarune::NextPictures
