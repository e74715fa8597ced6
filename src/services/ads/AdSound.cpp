/*
 * Tells the music manager to lift the music pause, handing it a quarter-second delay.
 */
#include "services/ads/AdSound.h"

#include "core/GameManager.h"
#include "core/audio/MusicManager.h"

namespace Tessarune {

void ResumeSoundAfterAd() {
    constexpr float kResumeDelay = 0.25f;
    GameManager::Instance->musicManager->SetPauseMusic(false, kResumeDelay);
}

}  // namespace Tessarune
