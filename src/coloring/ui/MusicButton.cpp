/*
 * Keeps the music switch, the sound and the button's look in step: a click flips the switch in the
 * audio configuration, and the result drives both the music manager and ShowState.
 */
#include "coloring/ui/MusicButton.h"

#include "core/GameManager.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "engine/tween/Motion.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kScaleWhenOff = 0.85f;
constexpr float kToggleSeconds = 0.25f;

}  // namespace

void MusicButton::OnCreated() {
    ShowState(GameManager::Instance->audioConfig.musicOn, 0);
}

void MusicButton::OnMusicClick() {
    const bool isOn = GameManager::Instance->audioConfig.ToggleMusic();
    GameManager::Instance->musicManager->ToggleMusic(isOn);
    PlayClickSound();
    ShowState(isOn, kToggleSeconds);
}

void MusicButton::PlayMusicClip() {
    GameManager::Instance->musicManager->PlayMusicClipIfNeeded();
}

void MusicButton::TurnOffMusic() {
    // Only the music manager is told. The configuration and the icon keep the player's choice.
    GameManager::Instance->musicManager->ToggleMusic(false);
}

void MusicButton::ShowState(bool isOn, float seconds) {
    mainImage->SetIcon(isOn ? activeSprite : inactiveSprite);
    // A second click within the 0.25 s would otherwise leave two tweens pulling the scale towards
    // 1 and 0.85 at once.
    KillTweens(object());
    TweenScale(object(), isOn ? 1 : kScaleWhenOff, seconds).SetEase(Ease::OutCirc);
}

}  // namespace Tessarune::Coloring
