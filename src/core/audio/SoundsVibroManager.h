#pragma once

#include "core/config/AudioConfig.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace Tessarune::Core {

/// Plays the short effect sounds. It lives on the root object.
class SoundsVibroManager : public Component {
public:
    Handle<AudioConfig> config;

    void PlayClick() { config->PlayClick(GetAudio()); }
    void PlayWin() { config->PlayWin(GetAudio()); }
    void PlayStartColoring() { config->PlayStartColoring(GetAudio()); }
    void PlayBackToMenu() { config->PlayBackToMenu(GetAudio()); }
    void PlayColorComplete() { config->PlayColorComplete(GetAudio()); }
    void PlayMagic() { config->PlayMagic(GetAudio()); }
    void StopSound() { config->StopSound(GetAudio()); }

    // The game does not vibrate.
    void PlayVibroMedium() {}
    void PlayVibro50() {}
    void PlayVibroHeavy() {}
};

}  // namespace Tessarune::Core

namespace Tessarune {

/// The root object's click, which almost every button plays. Silent where there is no root object.
void PlayClickSound();

}  // namespace Tessarune
