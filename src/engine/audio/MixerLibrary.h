#pragma once

#include <SDL_mixer.h>

namespace Tessarune {

/// The SDL_mixer functions that the sound card calls, found in the library when the card is first opened. The game is
/// not linked to it, since it loads a dozen libraries of decoders in turn before the program could start; the card
/// opens on a thread of its own, which can wait for them instead. Once opened the library stays for the rest of the
/// run.
struct MixerLibrary {
    decltype(&::Mix_OpenAudio) Mix_OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) Mix_CloseAudio = nullptr;
    decltype(&::Mix_Quit) Mix_Quit = nullptr;
    decltype(&::Mix_AllocateChannels) Mix_AllocateChannels = nullptr;
    decltype(&::Mix_LoadMUS) Mix_LoadMUS = nullptr;
    decltype(&::Mix_FreeMusic) Mix_FreeMusic = nullptr;
    decltype(&::Mix_PlayMusic) Mix_PlayMusic = nullptr;
    decltype(&::Mix_PlayingMusic) Mix_PlayingMusic = nullptr;
    decltype(&::Mix_PauseMusic) Mix_PauseMusic = nullptr;
    decltype(&::Mix_ResumeMusic) Mix_ResumeMusic = nullptr;
    decltype(&::Mix_VolumeMusic) Mix_VolumeMusic = nullptr;
    decltype(&::Mix_LoadWAV) Mix_LoadWAV = nullptr;
    decltype(&::Mix_FreeChunk) Mix_FreeChunk = nullptr;
    decltype(&::Mix_GroupAvailable) Mix_GroupAvailable = nullptr;
    decltype(&::Mix_Volume) Mix_Volume = nullptr;
    decltype(&::Mix_PlayChannel) Mix_PlayChannel = nullptr;
    decltype(&::Mix_HaltChannel) Mix_HaltChannel = nullptr;
    decltype(&::Mix_Pause) Mix_Pause = nullptr;
    decltype(&::Mix_Resume) Mix_Resume = nullptr;
    decltype(&::Mix_MasterVolume) Mix_MasterVolume = nullptr;

    /// Opens the library on the first call, from any thread. Throws, and tries again on the next call, when the
    /// library or a function is missing.
    static const MixerLibrary& Get();
};

}  // namespace Tessarune
