#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Owner.h"

namespace Tessarune {

class AudioOutput;

/// The sound switches, the clips, and the rules for when an effect is heard. The root object holds the only one.
class AudioConfig : public Owner {
public:
    bool musicOn = true;
    bool soundOn = true;
    bool vibroOn = true;
    bool muteSoundsOnColoringSceneWhenMusicEnabled = true;

    AudioClip click;
    AudioClip win;
    AudioClip startColoring;
    AudioClip backToMenu;
    AudioClip magic;
    std::vector<AudioClip> colorComplete;
    std::vector<AudioClip> musicClips;
    float volume = 0.1f;
    float clickVolume = 0.1f;

    /// Takes the clips and volumes from the settings under "audio".
    void ReadSettings();
    /// Reads the stored switches.
    void InitSoundConfig();

    bool MusicOn() const { return musicOn; }
    bool SoundOn() const { return soundOn; }
    bool VibroOn() const { return vibroOn; }
    bool MuteSoundsOnColoringSceneWhenMusicEnabled() const { return muteSoundsOnColoringSceneWhenMusicEnabled; }

    // Each stores the switch and returns its new state.
    bool ToggleMusic();
    bool ToggleSound();
    bool ToggleVibro();

    bool NotNeedPlaySound() const;
    void PlayClick(AudioOutput& output) const { Play(output, click, clickVolume); }
    void PlayWin(AudioOutput& output) const { Play(output, win, volume); }
    void PlayBackToMenu(AudioOutput& output) const { Play(output, backToMenu, volume); }
    void PlayStartColoring(AudioOutput& output) const { Play(output, startColoring, volume); }
    void PlayMagic(AudioOutput& output) const { Play(output, magic, kMagicVolume); }
    /// Avoids the clip that it played last.
    void PlayColorComplete(AudioOutput& output);
    void StopSound(AudioOutput& output) const;

private:
    static constexpr float kMagicVolume = 0.5f;

    void Play(AudioOutput& output, const AudioClip& clip, float clipVolume) const;

    std::string _prevClipName;
};

}  // namespace Tessarune
