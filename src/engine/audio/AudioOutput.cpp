#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include <atomic>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"

namespace Tessarune {

/// The sound card being opened. The thread is SDL's own, because SDL frees what it keeps for a thread (its error
/// text) only when it started that thread.
struct AudioOutput::Opening {
    SDL_Thread* thread = nullptr;
    std::unique_ptr<AudioDevice> device;
    std::atomic<bool> isDone = false;

    static int Run(void* data) {
        auto& opening = *static_cast<Opening*>(data);
        try {
            opening.device = AudioDevice::Open();
        } catch (const std::exception& error) {
            Log::Warning("[Audio] No sound device, running silently: {}", error.what());
        }
        opening.isDone.store(true, std::memory_order_release);
        return 0;
    }
};

AudioOutput::AudioOutput(bool usesDevice) {
    if (!usesDevice) return;
    // The window is open by now, so the audio subsystem starts while nothing else starts one.
    _opening = std::make_unique<Opening>();
    _opening->thread = SDL_CreateThread(&Opening::Run, "sound card", _opening.get());
    if (!_opening->thread) Opening::Run(_opening.get());
}

AudioOutput::~AudioOutput() {
    if (_opening && _opening->thread) SDL_WaitThread(_opening->thread, nullptr);
}

void AudioOutput::FinishOpening() {
    if (_opening->thread) SDL_WaitThread(_opening->thread, nullptr);
    auto device = std::move(_opening->device);
    _opening.reset();
    TakeDevice(std::move(device));
}

bool AudioOutput::HasDevice() {
    if (_opening) FinishOpening();
    return _device != nullptr;
}

void AudioOutput::TakeOpenedDevice() {
    if (_opening && _opening->isDone.load(std::memory_order_acquire)) FinishOpening();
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
