/*
 * Loads clips and volumes from the settings and the three switches from the key-value store, then
 * decides whether an effect is heard. The switches flip through one helper that also writes the
 * store, so member and stored value change together. Effects pass through NotNeedPlaySound, which
 * reads the current scene from GameManager, so its instance must exist before the first effect is
 * requested, even with the sound off.
 */
#include "core/config/AudioConfig.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/session/CommonStrings.h"
#include "core/utils/RandomPick.h"
#include "engine/audio/AudioOutput.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Settings.h"

namespace Tessarune {
namespace {

std::vector<AudioClip> ReadClips(const Json& names) {
    std::vector<AudioClip> clips;
    for (const Json& name : names) clips.push_back({name});
    return clips;
}

// The switch is taken by reference, so the member itself flips before its new value is stored.
bool Toggle(bool& state, std::string_view key) {
    state = !state;
    GetStore().SetSwitch(key, state);
    return state;
}

}  // namespace

void AudioConfig::ReadSettings() {
    const Json& audio = GetSettings().at("audio");
    muteSoundsOnColoringSceneWhenMusicEnabled = audio.at("muteSoundsOnColoringSceneWhenMusicEnabled");
    click.name = audio.at("click");
    win.name = audio.at("win");
    startColoring.name = audio.at("startColoring");
    backToMenu.name = audio.at("backToMenu");
    magic.name = audio.at("magic");
    colorComplete = ReadClips(audio.at("colorComplete"));
    musicClips = ReadClips(audio.at("musicClips"));
    volume = audio.at("volume");
    clickVolume = audio.at("clickVolume");
}

void AudioConfig::InitSoundConfig() {
    // A switch that was never stored counts as on.
    musicOn = GetStore().GetSwitch(CommonStrings::MusicKey, true);
    soundOn = GetStore().GetSwitch(CommonStrings::SoundKey, true);
    vibroOn = GetStore().GetSwitch(CommonStrings::VibroKey, true);
}

bool AudioConfig::ToggleMusic() {
    return Toggle(musicOn, CommonStrings::MusicKey);
}

bool AudioConfig::ToggleSound() {
    return Toggle(soundOn, CommonStrings::SoundKey);
}

bool AudioConfig::ToggleVibro() {
    return Toggle(vibroOn, CommonStrings::VibroKey);
}

// With the mute setting and the music on, effects are silent in the colouring scene even though
// soundOn is true; turning the music off brings them back.
bool AudioConfig::NotNeedPlaySound() const {
    const bool isColoring = GameManager::Instance->config.currentSceneId == GameConfig::kColoringSceneId;
    return !soundOn || (muteSoundsOnColoringSceneWhenMusicEnabled && isColoring && musicOn);
}

void AudioConfig::PlayColorComplete(AudioOutput& output) {
    if (NotNeedPlaySound() || colorComplete.empty()) return;
    // A lone clip is rejected on its second turn, since its name equals the previous one. The null
    // pick then plays the front clip and clears the name, so the third call picks normally again.
    const AudioClip* clip = RandomPick(colorComplete, [this](const AudioClip& c) { return c.name != _prevClipName; });
    _prevClipName = clip ? clip->name : "";
    output.PlayEffect(clip ? *clip : colorComplete.front(), volume);
}

void AudioConfig::StopSound(AudioOutput& output) const {
    output.StopEffects();
}

void AudioConfig::Play(AudioOutput& output, const AudioClip& clip, float clipVolume) const {
    if (!NotNeedPlaySound()) output.PlayEffect(clip, clipVolume);
}

}  // namespace Tessarune
