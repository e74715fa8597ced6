/*
 * Shows the publications in batches, from a copy of the game's list taken at each Init.
 * CreateItems adds the next batch, first from Init and then from OnScroll as the end comes near,
 * and curItemsCount marks how far it has got.
 */
#include "menu/profile/PublicationsList.h"

#include "core/GameManager.h"

namespace Tessarune::Menu {

void PublicationsList::Init() {
    const GameManager& game = *GameManager::Instance;
    if (game.config.IsTablet()) SetPreviewsGridForTablet(kTabletColumns);
    // Has to precede the new count, since it sets both counters to zero.
    RemoveItems();
    imagesData = game.publishedImagesData.files;
    allItemsCount = static_cast<int>(imagesData.size());
    noPicturesIcon->SetActive(imagesData.empty());
    CreateItems();
    scroll->StopMovement();
    content->rect().SetAnchoredY(0);
}

void PublicationsList::CreateItems() {
    // With 23 publications and batches of 10, successive calls stop at 10, 20 and 23.
    const int end = std::min(curItemsCount + itemsPool, allItemsCount);
    while (curItemsCount < end) {
        Remote::PublishedItem& cell = publishedItemPrefab.Instantiate(*content);
        cell.Init(imagesData[curItemsCount++], [this](Remote::PublishedItem& item) { OnItemClick(item); });
        cell.object().SetName(cell.pictureId);
    }
    // Until the list has its new length, every position would count as near its end.
    RebuildLayoutNow(content->rect());
}

void PublicationsList::OnScroll(Vec2 position) {
    constexpr float kNearTheEnd = 0.2f;
    // The vertical position falls towards 0 at the bottom, so the next batch comes in the last
    // fifth of the way.
    if (position.y < kNearTheEnd && curItemsCount < allItemsCount) CreateItems();
}

void PublicationsList::RemoveItems() {
    content->DestroyChildrenNow();
    curItemsCount = allItemsCount = 0;
}

}  // namespace Tessarune::Menu
