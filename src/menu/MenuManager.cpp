/*
 * Brings the menu up in order: on a return visit it first stops the updater's routines and reloads
 * the catalogue, then Init builds the tabs and starts the updater, at once if the data is there or
 * else when it arrives.
 */
#include "menu/MenuManager.h"

#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "menu/MenuSessionData.h"
#include "menu/tabs/TabsManager.h"
#include "remote/CommunityImageCache.h"
#include "remote/RemoteDataUpdater.h"
#include "remote/XmlLoader.h"

namespace Tessarune::Menu {

void MenuManager::OnStart() {
    GameManager& game = *GameManager::Instance;
    if (GameSessionData::wasMenuLoaded) {
        game.remoteDataUpdater->StopAllRoutines();
        game.xmlLoader->LoadXmlData();
    }

    if (GameSessionData::wasDataDeserialised) {
        Init();
    } else {
        game.onDataDeserialized.Add(*this, &MenuManager::Init);
    }
}

void MenuManager::OnDisabled() {
    // The check covers a teardown in which the GameManager has already gone.
    if (GameManager::Instance) GameManager::Instance->onDataDeserialized.Remove(*this);
    ClearCachedSharedImages();
}

void MenuManager::Init() {
    GameManager& game = *GameManager::Instance;
    // A later catalogue load must not add every tab and page again.
    game.onDataDeserialized.Remove(*this);

    tabsManager->CreateTabs();
    // Cleared before the updater starts, since its first pass makes this visit's pages.
    MenuSessionData::wasFirstDataRecycled = false;
    game.remoteDataUpdater->Init();
    SetInitValues();
}

void MenuManager::SetInitValues() {
    GameManager::Instance->config.currentSceneId = GameConfig::kMenuSceneId;
}

void MenuManager::ClearCachedSharedImages() {
    Remote::CommunityImageCache::Clear();
}

}  // namespace Tessarune::Menu
