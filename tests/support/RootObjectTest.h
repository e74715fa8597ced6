#pragma once

#include "core/GameManager.h"
#include "core/ui/CommonUiManager.h"
#include "support/EngineTest.h"
#include "support/FakeDevice.h"

namespace Tessarune {

/// The fixture for code that needs the root object but not the whole game: the real start scene on a fake device, with
/// empty menu and colouring scenes and no network. Nothing is drawn. Set `options` first, then call StartGame.
class RootObjectTest : public EngineTest {
protected:
    RootObjectTest();
    void TearDown() override;

    /// Starts afresh on the same data folder. The root object is created, and starts with the next frame.
    void LaunchGame();
    /// Launches and runs until the splash has gone.
    void StartGame();

    static GameManager& game() { return *GameManager::Instance; }
    static CommonUiManager& ui() { return *game().uiManager; }

private:
    void RemoveDevice();

    TempFolder _galleryFolder;
    std::unique_ptr<Platform::Device> _device;
};

}  // namespace Tessarune
