#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioDevice.h"

namespace Tessarune {

AudioOutput::AudioOutput(bool usesDevice) : _device(usesDevice ? AudioDevice::Open() : nullptr) {}

AudioOutput::~AudioOutput() = default;

void AudioOutput::SetVolume(float volume) {
    _volume = volume;
    ApplyToDevice();
}

void AudioOutput::SetPaused(bool paused) {
    _isPaused = paused;
    ApplyToDevice();
}

void AudioOutput::SetInBackground(bool isInBackground) {
    _isInBackground = isInBackground;
    ApplyToDevice();
}

void AudioOutput::PlayTrack(const AudioClip& clip) {
    StopTrack();
    _track = clip;
    // A track that cannot be loaded counts as playing in silence, or its player would try again in every frame.
    _isTrackOnDevice = _device && clip && _device->PlayTrack(clip);
    ApplyToDevice();
}

void AudioOutput::StopTrack() {
    if (_device) _device->StopTrack();
    _track = {};
    _isTrackOnDevice = false;
}

bool AudioOutput::IsTrackPlaying() const {
    return _isTrackOnDevice ? _device->IsTrackPlaying() : static_cast<bool>(_track);
}

void AudioOutput::PlayEffect(const AudioClip& clip, float volume) {
    if (!clip || _isPaused || _isInBackground) return;
    if (_device) _device->PlayEffect(clip, volume);
    onEffectPlayed(clip, volume);
}

void AudioOutput::StopEffects() {
    if (_device) _device->StopEffects();
}

void AudioOutput::ApplyToDevice() {
    if (!_device) return;
    _device->SetVolume(_volume);
    _device->SetPaused(_isPaused || _isInBackground);
}

}  // namespace Tessarune
