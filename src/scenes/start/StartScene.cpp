/*
 * Builds the root "GameManager" object and fills in the manager's fields, with a child object for
 * each area. Audio and the shared UI come first, because the ads manager reaches for the sound
 * manager and the UI hub through GameManager::Instance once it runs. The game's start scene then
 * adds the remote data and the services, while the authors' tool stops after the shared UI.
 */
#include "scenes/start/StartScene.h"

#include "core/GameManager.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/ui/CommonUiManager.h"
#include "core/ui/NativeBackController.h"
#include "core/utils/ReviewRequester.h"
#include "remote/CommunityImagesLoader.h"
#include "remote/DailyFreePosts.h"
#include "remote/HostController.h"
#include "remote/RemoteCatalogManager.h"
#include "remote/RemoteDataUpdater.h"
#include "remote/SimpleDownloader.h"
#include "remote/XmlLoader.h"
#include "scenes/Widgets.h"
#include "scenes/services/Services.h"
#include "scenes/start/Curtains.h"
#include "scenes/start/SharedDialogs.h"

namespace Tessarune::Scenes {
namespace {

void AddAudio(GameManager& game) {
    SceneObject& audio = game.object().AddChild("Audio");
    // Read before the managers get the config, so that they begin with the player's stored
    // choices.
    game.audioConfig.ReadSettings();
    game.musicManager = audio.Add<Core::MusicManager>();
    game.musicManager->config = game.audioConfig;
    game.soundVibroManager = audio.Add<Core::SoundsVibroManager>();
    game.soundVibroManager->config = game.audioConfig;
}

void AddSharedUi(GameManager& game) {
    SceneObject& object = game.object().AddChild("CommonUi");
    auto& ui = object.Add<CommonUiManager>();
    BuildSharedDialogs(Widgets::AddCanvas(object, "SharedDialogs", Theme::Order::kSharedDialogs).object(), ui);
    ui.sceneTransition = BuildCover(object);
    ui.splashScreen = BuildSplash(object);
    // The hub is published once its dialogs, cover and splash are all in place.
    game.uiManager = ui;
    game.nativeBackController = object.Add<Core::NativeBackController>();
}

void AddRemoteData(GameManager& game) {
    SceneObject& remote = game.object().AddChild("Remote");
    game.hostController = remote.Add<Remote::HostController>();
    game.remoteCatalogManager = remote.Add<Remote::RemoteCatalogManager>();
    game.xmlLoader = remote.Add<Remote::XmlLoader>();
    game.remoteDataUpdater = remote.Add<Remote::RemoteDataUpdater>();
    // The downloader goes to the updater that uses it, not into a field of the GameManager.
    game.remoteDataUpdater->simpleDownloader = remote.Add<Remote::SimpleDownloader>();
    game.communityImagesLoader = remote.Add<Remote::CommunityImagesLoader>();
    remote.Add<Common::DailyFreePosts>();
}

void AddServices(GameManager& game) {
    game.reviewRequester = game.object().AddChild("Review").Add<ReviewRequester>();
    BuildServices(game);
}

}  // namespace

void BuildStartScene(SceneObject& root) {
    auto& game = root.AddChild("GameManager").Add<GameManager>();
    AddAudio(game);
    AddSharedUi(game);
    AddRemoteData(game);
    AddServices(game);
}

void BuildAuthorsStartScene(SceneObject& root) {
    auto& game = root.AddChild("GameManager").Add<GameManager>();
    // Set before the other parts are added, so that they already find the right value. The remote
    // and service fields stay unassigned in this scene, so code shared with the tool must not
    // count on them.
    game.runsGame = false;
    AddAudio(game);
    AddSharedUi(game);
}

}  // namespace Tessarune::Scenes
