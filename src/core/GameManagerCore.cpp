/*
 * Sets up what the root object needs before anything else runs, namely the application's settings,
 * room for tweens and the two configurations, and offers shared calls for the music and the menu.
 */
#include "core/GameManagerCore.h"

#include "core/audio/MusicManager.h"
#include "engine/base/Application.h"
#include "engine/scene/Stage.h"
#include "engine/tween/TweenRunner.h"

namespace Tessarune {
namespace {

constexpr int kFrameRate = 60;
constexpr std::size_t kTweenCapacity = 1250;
constexpr std::size_t kSequenceCapacity = 10;

}  // namespace

void GameManagerCore::PlayMusic() {
    musicManager->PlayMusicClipIfNeeded();
}

void GameManagerCore::LoadMenuScene() {
    GetStage().LoadScene(config.scenesConfig.menuScene, LoadMode::Add);
}

void GameManagerCore::SetGameSettings() {
    GetApplication().keepScreenAwake = true;
    GetApplication().targetFrameRate = kFrameRate;
    // The runner takes one total for both kinds: 1250 + 10 = 1260.
    GetTweenRunner().Reserve(kTweenCapacity + kSequenceCapacity);
}

void GameManagerCore::InitConfigs() {
    config.InitGameConfig();
    audioConfig.InitSoundConfig();
}

}  // namespace Tessarune
