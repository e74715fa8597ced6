/*
 * Launches the start scene on a fake device and takes it down again in an order that lets scene,
 * device and engine each go while what they use still exists.
 */
#include "support/RootObjectTest.h"

#include "scenes/start/StartScene.h"

namespace Tessarune {

RootObjectTest::RootObjectTest() {
    // Nothing listens on port 1, whereas a developer's own host may be running on the default one.
    options.settings.MergeText(R"({"host": "127.0.0.1:1", "fallbackHost": "127.0.0.1:1",
        "addresses": {"tags": "https://127.0.0.1:1/tags.xml", "data": "https://127.0.0.1:1/data.xml",
                      "assets": "https://127.0.0.1:1/assets/"}})");
}

void RootObjectTest::TearDown() {
    RemoveDevice();
    EngineTest::TearDown();
}

void RootObjectTest::LaunchGame() {
    // Clears the previous launch's scene while its engine is still there, as StartEngine replaces
    // the engine.
    RemoveDevice();
    StartEngine();
    _device = MakeFakeDevice(_galleryFolder.path());

    const ScenesConfig names = ScenesConfig::FromSettings();
    Stage& stage = GetStage();
    stage.RegisterScene(names.startScene, Scenes::BuildStartScene);
    stage.RegisterScene(names.menuScene, [](SceneObject&) {});
    stage.RegisterScene(names.coloringScene, [](SceneObject&) {});
    stage.LoadSceneNow(names.startScene);
}

void RootObjectTest::StartGame() {
    LaunchGame();
    if (!RunUntil([] { return !ui().splashScreen; })) throw std::runtime_error("The splash did not go");
}

void RootObjectTest::RemoveDevice() {
    if (!_device) return;
    // The stage is emptied before the device goes, so no scene object outlives the device it may
    // be using.
    GetStage().Clear();
    _device.reset();
}

}  // namespace Tessarune
