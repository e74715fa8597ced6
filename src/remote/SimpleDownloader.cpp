/*
 * Takes items from a queue in the order they were added and fetches one preview at a time in an
 * endless routine. A success marks the item and records its tabs in the set kept by
 * RemoteDataUpdater; a failure only clears the item's downloading mark.
 */
#include "remote/SimpleDownloader.h"

#include "core/GameManager.h"
#include "core/session/Pathes.h"
#include "engine/assets/AssetCatalog.h"
#include "remote/RemoteDataUpdater.h"

namespace Tessarune::Remote {

void SimpleDownloader::OnStart() {
    StartRoutine(DownloadLoop());
}

Routine SimpleDownloader::DownloadLoop() {
    while (true) {
        co_await Until([this] { return !_downloadableQueue.empty(); });
        const std::shared_ptr<XmlItem> item = _downloadableQueue.front();
        // Removed before the wait, since ClearQueue may empty the queue during the download; the
        // local pointer keeps the item alive.
        _downloadableQueue.pop_front();
        co_await DownloadImage(item);
    }
}

Routine SimpleDownloader::DownloadImage(std::shared_ptr<XmlItem> item) {
    const std::string key = Pathes::GetPreviewRemoteAssetPath(item->categoryId, item->itemName);
    if (!co_await GetAssets().DownloadDependencies(key)) {
        item->isDownloading = false;
        co_return;
    }

    item->wasDownloaded = true;
    const GameManager& game = *GameManager::Instance;
    const auto& tabs = game.itemsData->CategoriesDictionary;
    for (const Data::Tag& tag : item->tags) {
        const auto tab = tabs.find(tag.name);
        // A tag without a category, or with an id of 0 or less, records nothing.
        if (tab != tabs.end() && tab->second > 0)
            game.remoteDataUpdater->categoryIdsOnDownloadedItems.insert(tab->second);
    }
}

}  // namespace Tessarune::Remote
