#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioDevice.h"

namespace Tessarune {

AudioOutput::AudioOutput(bool usesDevice) {
    // The window is open by now, so the audio subsystem starts while nothing else starts one.
    if (usesDevice) _opening = std::async(std::launch::async, AudioDevice::Open);
}

AudioOutput::~AudioOutput() = default;

bool AudioOutput::HasDevice() {
    if (_opening.valid()) TakeDevice(_opening.get());
    return _device != nullptr;
}

void AudioOutput::TakeOpenedDevice() {
    if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        TakeDevice(_opening.get());
    }
}

void AudioOutput::TakeDevice(std::unique_ptr<AudioDevice> device) {
    _device = std::move(device);
    if (!_device) return;
    if (_track) _isTrackOnDevice = _device->PlayTrack(_track);
    ApplyToDevice();
}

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
