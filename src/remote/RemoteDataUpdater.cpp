/*
 * Enables the catalogue's items in repeated passes. The first pass, started by Init, waits when
 * online for both the remote catalogue and the deserialised data, then reports its end and starts
 * a loop of further passes; offline there is one pass and no loop. That loop never ends by itself,
 * so the routines must be stopped before another Init, or two loops would run side by side.
 */
#include "remote/RemoteDataUpdater.h"

#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "engine/assets/AssetCatalog.h"
#include "remote/SimpleDownloader.h"

namespace Tessarune::Remote {
namespace {

constexpr double kFirstRepetitionDelay = 5;

}  // namespace

void RemoteDataUpdater::Init() {
    ClearDownloadedHashset();
    simpleDownloader->ClearQueue();
    StartRoutine(RecycleData(true));
}

Routine RemoteDataUpdater::RecycleData(bool isFirstCheck) {
    const GameManager& game = *GameManager::Instance;
    const bool isOnline = !game.config.useOfflineData;
    if (isOnline) {
        co_await Until([] { return GameSessionData::wasRemoteCatalogUpdated && GameSessionData::wasDataDeserialised; });
    }

    _dataRecycling = true;
    for (const auto& item : game.itemsData->structure.items) item->enabled = true;
    if (isFirstCheck) {
        Log::Warning("First recycle online data was finished");
        onFirstDataRecycled();
        if (isOnline) StartRoutine(ConstantUpdating(true));
    }
    _dataRecycling = false;
}

Routine RemoteDataUpdater::ConstantUpdating(bool isFirstRecycle) {
    for (;; isFirstRecycle = false) {
        // The interval is read anew in each round, so a changed timeBetweenRecycle counts from the
        // next wait.
        co_await Seconds(isFirstRecycle ? kFirstRepetitionDelay : timeBetweenRecycle);
        if (!_dataRecycling) StartRoutine(RecycleData(false));
        onOnlineDataRecycled();
    }
}

Routine RemoteDataUpdater::CheckAssetSize(std::shared_ptr<XmlItem> item) {
    const auto size = GetAssets().GetDownloadSize(Pathes::GetPreviewRemoteAssetPath(item->categoryId, item->itemName));
    if (!size) {
        item->isDownloading = false;
    } else if (*size > 0) {
        simpleDownloader->Download(item);
    } else {
        item->enabled = true;
    }
    co_return;
}

}  // namespace Tessarune::Remote
