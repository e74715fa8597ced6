#include "scenes/start/StartScene.h"

#include "core/GameManager.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/ui/CommonUiManager.h"
#include "core/ui/NativeBackController.h"
#include "core/utils/ReviewRequester.h"
#include "scenes/Widgets.h"
#include "scenes/start/Curtains.h"
#include "scenes/start/SharedDialogs.h"

namespace Tessarune::Scenes {
namespace {

void AddAudio(GameManager& game) {
    SceneObject& audio = game.object().AddChild("Audio");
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
    game.uiManager = ui;
    game.nativeBackController = object.Add<Core::NativeBackController>();
}

void AddServices(GameManager& game) {
    game.reviewRequester = game.object().AddChild("Review").Add<ReviewRequester>();
}

}  // namespace

void BuildStartScene(SceneObject& root) {
    auto& game = root.AddChild("GameManager").Add<GameManager>();
    AddAudio(game);
    AddSharedUi(game);
    AddServices(game);
}

}  // namespace Tessarune::Scenes
