/*
 * Looks up SDL_mixer's functions by name at run time and keeps them in one table for the whole
 * process. Get builds the table through Open on its first call and then returns the same one. A
 * further function needs both a member in the struct and a line in Open, or its pointer stays
 * null.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/base/SharedLibrary.h"

namespace Tessarune {
namespace {

MixerLibrary Open() {
    // The name that SDL_mixer 2 keeps for every release of its interface.
    const SharedLibrary library("libSDL2_mixer-2.0.so.0");
    MixerLibrary mixer;
    // The member gives the type and the string the symbol. The compiler does not compare the two,
    // so a mismatched pair would still build.
    library.Find(mixer.Mix_OpenAudio, "Mix_OpenAudio");
    library.Find(mixer.Mix_CloseAudio, "Mix_CloseAudio");
    library.Find(mixer.Mix_Quit, "Mix_Quit");
    library.Find(mixer.Mix_AllocateChannels, "Mix_AllocateChannels");
    library.Find(mixer.Mix_LoadMUS, "Mix_LoadMUS");
    library.Find(mixer.Mix_FreeMusic, "Mix_FreeMusic");
    library.Find(mixer.Mix_PlayMusic, "Mix_PlayMusic");
    library.Find(mixer.Mix_PlayingMusic, "Mix_PlayingMusic");
    library.Find(mixer.Mix_PauseMusic, "Mix_PauseMusic");
    library.Find(mixer.Mix_ResumeMusic, "Mix_ResumeMusic");
    library.Find(mixer.Mix_VolumeMusic, "Mix_VolumeMusic");
    library.Find(mixer.Mix_LoadWAV, "Mix_LoadWAV");
    library.Find(mixer.Mix_FreeChunk, "Mix_FreeChunk");
    library.Find(mixer.Mix_GroupAvailable, "Mix_GroupAvailable");
    library.Find(mixer.Mix_Volume, "Mix_Volume");
    library.Find(mixer.Mix_PlayChannel, "Mix_PlayChannel");
    library.Find(mixer.Mix_HaltChannel, "Mix_HaltChannel");
    library.Find(mixer.Mix_Pause, "Mix_Pause");
    library.Find(mixer.Mix_Resume, "Mix_Resume");
    library.Find(mixer.Mix_MasterVolume, "Mix_MasterVolume");
    return mixer;
}

}  // namespace

const MixerLibrary& MixerLibrary::Get() {
    // Threads that arrive during the first call wait for it to end. If Open throws, the static
    // stays unset.
    static const MixerLibrary mixer = Open();
    return mixer;
}

}  // namespace Tessarune
