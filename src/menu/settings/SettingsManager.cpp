/*
 * Ties the taps on the settings panel to the stored settings and the switches that display them.
 * The switches are set once from the stored values on creation; after that, the music, sound and
 * notification handlers flip the stored value first and hand the result to the switch, which
 * therefore never decides the state itself. Showing and hiding the panel also registers and clears
 * it as the active dialog.
 */
#include "menu/settings/SettingsManager.h"

#include "core/GameManager.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/session/GameSessionData.h"
#include "core/utils/DeviceUtils.h"
#include "platform/Device.h"

namespace Tessarune::Menu {

void SettingsManager::OnCreated() {
    const GameManager& game = *GameManager::Instance;
    // Set without a slide, since nothing has been tapped yet. A switch that the scene leaves
    // unassigned is skipped.
    if (music) music->SetStateImmediate(game.audioConfig.musicOn);
    if (sound) sound->SetStateImmediate(game.audioConfig.soundOn);
    if (notifications) notifications->SetStateImmediate(game.config.notificationsOn);
}

void SettingsManager::ShowSettings(bool withClickSound) {
    GameSessionData::SetActiveDialog(object());
    if (withClickSound) PlayClickSound();
    object().SetActive(true);
}

void SettingsManager::CloseSettings(bool withClickSound) {
    GameSessionData::ClearActiveDialog(object());
    if (withClickSound) PlayClickSound();
    object().SetActive(false);
}

void SettingsManager::OnMusicClick() {
    PlayClickSound();
    Core::MusicManager& player = *GameManager::Instance->musicManager;
    // The one flipped value goes to both the player and the switch, so they cannot disagree.
    const bool on = player.config->ToggleMusic();
    player.ToggleMusic(on);
    music->SetState(on);
}

void SettingsManager::OnSoundClick() {
    PlayClickSound();
    sound->SetState(GameManager::Instance->audioConfig.ToggleSound());
}

void SettingsManager::OnVibroClick() {
    PlayClickSound();
    GameManager::Instance->audioConfig.ToggleVibro();
    // Requested after the flip, so the new setting is already in place. Vibration has no switch to
    // update here.
    GameManager::Instance->soundVibroManager->PlayVibroHeavy();
}

void SettingsManager::OnNotificationsClick() {
    PlayClickSound();
    notifications->SetState(GameManager::Instance->config.ToggleNotification());
}

void SettingsManager::OnPrivacyPolicyClick() {
    Platform::GetDevice().opener->Open(GameManager::Instance->config.appData.UrlPrivacyPolicy());
}

void SettingsManager::RemoveVibroToggle() {
    if (!DeviceUtils::IsVibroDevice()) vibroSeparator->SetActive(false);
}

}  // namespace Tessarune::Menu
