/*
 * Registers the scene builders under the names that the settings give them, then asks for the
 * start scene.
 */
#include "scenes/Game.h"

#include "core/config/ScenesConfig.h"
#include "engine/scene/Stage.h"
#include "platform/Device.h"
#include "scenes/coloring/ColoringScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/start/StartScene.h"

namespace Tessarune {

Game::Game(std::unique_ptr<Platform::Device> device, Kind kind) : _device(std::move(device)) {
    const ScenesConfig names = ScenesConfig::FromSettings();
    Stage& stage = GetStage();
    // The kind changes only this scene; the menu and coloring scenes are the same for both.
    stage.RegisterScene(names.startScene,
                        kind == Kind::Player ? Scenes::BuildStartScene : Scenes::BuildAuthorsStartScene);
    stage.RegisterScene(names.menuScene, Scenes::BuildMenuScene);
    stage.RegisterScene(names.coloringScene, Scenes::BuildColoringScene);
    stage.LoadScene(names.startScene);
}

// The body runs before the members are destroyed, so _device still exists while the scenes are
// cleared.
Game::~Game() {
    // Components use the device as they go.
    GetStage().Clear();
}

}  // namespace Tessarune
