/*
 * Asks for changed asset catalogues after the end of the frame, fetches them, and then raises a
 * session flag that RemoteDataUpdater waits for. GiveUp raises the same flag early; it does not
 * stop the routine, which later sets the flag a second time without effect.
 */
#include "remote/RemoteCatalogManager.h"

#include "core/session/GameSessionData.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/net/WebRequest.h"
#include "remote/DataHost.h"

namespace Tessarune::Remote {

void RemoteCatalogManager::UpdateRemoteCatalogs() {
    StartRoutine(Update());
}

void RemoteCatalogManager::OverrideHostUrl(WebRequestOptions& request) {
    request.url = DataHost::Redirect(request.url);
}

void RemoteCatalogManager::GiveUp() {
    if (GameSessionData::wasRemoteCatalogUpdated) return;
    Log::Warning("[Assets] No time is left to wait for the remote catalogue; its update goes on in the background.");
    GameSessionData::wasRemoteCatalogUpdated = true;
}

Routine RemoteCatalogManager::Update() {
    if (GameSessionData::needOverrideHost) {
        Log::Warning("[Assets] Host {} was override to {}.", DataHost::Primary(), GameSessionData::overrideHost);
        // The hook has to be set before the check below, or that check would start without the
        // override.
        GetAssets().SetRequestHook(OverrideHostUrl);
    }
    co_await EndOfFrame();

    const std::vector<std::string> changed = co_await GetAssets().CheckForCatalogUpdates();
    if (!changed.empty()) co_await GetAssets().UpdateCatalogs(changed);
    GameSessionData::wasRemoteCatalogUpdated = true;
    Log::Info("[Assets] The remote catalogue was updated.");
}

}  // namespace Tessarune::Remote
