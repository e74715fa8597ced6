/*
 * Checks the choice of music tracks, the music and sound switches, pausing, effects and the
 * handling of sound devices. The fixture starts the game in its constructor, so a test that
 * changes the options or the audio driver has to call StartGame again for them to count. Most
 * checks read what the audio output reports, and the device tests also read the log.
 */
#include "core/audio/MusicManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "support/RootObjectTest.h"

namespace Tessarune {
namespace {

class Audio : public RootObjectTest {
protected:
    Audio() { StartGame(); }

    static Core::MusicManager& music() { return *game().musicManager; }

    // Ends the current track and gives the music manager two frames to notice and start the next
    // one.
    std::string NextTrack() {
        GetAudio().StopTrack();
        RunFrames(2);
        return GetAudio().track().name;
    }
};

TEST_F(Audio, TracksFollowEachOtherWithoutRepeatingUnlessThereIsOnlyOne) {
    std::string previous = GetAudio().track().name;
    for (int i = 0; i < 20; ++i) {
        const std::string track = NextTrack();
        EXPECT_THAT(track, testing::AllOf(testing::StartsWith("music_"), testing::Ne(previous)));
        previous = track;
    }
    // With the list cut down to the track just played, repeating it is the one choice left, and
    // silence would be wrong.
    game().audioConfig.musicClips = {{previous}};
    EXPECT_EQ(NextTrack(), previous);
}

TEST_F(Audio, SwitchingMusicOnStartsAnotherTrackAtOnceUnlessThereIsNone) {
    const std::string playing = GetAudio().track().name;
    music().ToggleMusic(true);
    // No frame has run since the switch, so the new track must start within the call itself.
    EXPECT_TRUE(GetAudio().IsTrackPlaying());
    EXPECT_NE(GetAudio().track().name, playing);

    music().ToggleMusic(false);
    game().audioConfig.musicClips.clear();
    music().ToggleMusic(true);
    music().PlayMusicClipIfNeeded();
    RunFrames(2);
    EXPECT_FALSE(music().isMusicPlaying());
    EXPECT_FALSE(GetAudio().IsTrackPlaying());
}

TEST_F(Audio, MusicThatWasSwitchedOffStaysOff) {
    // The config flips its stored setting and returns the new value, which is passed on to the
    // manager. Both must agree, or the resume below could bring the music back.
    music().ToggleMusic(game().audioConfig.ToggleMusic());
    music().SetPauseMusic(true, 0);
    music().SetPauseMusic(false, 0);
    RunSeconds(4);
    EXPECT_FALSE(GetAudio().IsTrackPlaying());
    // The setting has to outlive a restart of the game.
    StartGame();
    EXPECT_FALSE(GetAudio().IsTrackPlaying());
}

TEST_F(Audio, OfOverlappingFadesTheLastRequestHolds) {
    // The second request comes after 0.5 or 5 seconds, soon after the first or long after it. The
    // game is not restarted between rounds, so each one begins in the state the last one left, and
    // some first requests ask for what already holds.
    for (const double gap : {0.5, 5.0}) {
        for (const bool endsPaused : {false, true}) {
            music().SetPauseMusic(!endsPaused, 0);
            RunSeconds(gap);
            music().SetPauseMusic(endsPaused, 0.25f);
            RunSeconds(4);
            EXPECT_EQ(GetAudio().IsPaused(), endsPaused);
            EXPECT_EQ(GetAudio().volume(), endsPaused ? 0 : 1);
        }
    }
}

TEST_F(Audio, EffectsObeyTheSwitchAndGiveWayToMusicWhileColouring) {
    std::vector<std::string> heard;
    GetAudio().onEffectPlayed.Add(game(), [&](const AudioClip& clip, float) { heard.push_back(clip.name); });
    Core::SoundsVibroManager& sounds = *game().soundVibroManager;

    sounds.PlayClick();
    game().config.currentSceneId = GameConfig::kColoringSceneId;
    // Not in the expected list: music is still switched on in the colouring scene, so this effect
    // is dropped. Once the music setting is off, the next ones are heard.
    sounds.PlayWin();
    game().audioConfig.ToggleMusic();
    sounds.PlayMagic();
    // A single clip makes the name predictable and shows that an effect, unlike a track, may be
    // repeated from a list.
    game().audioConfig.colorComplete = {{"only"}};
    sounds.PlayColorComplete();
    sounds.PlayColorComplete();
    game().audioConfig.ToggleSound();
    sounds.PlayClick();
    EXPECT_THAT(heard, testing::ElementsAre("click", "magic", "only", "only"));
}

TEST_F(Audio, EveryConfiguredClipPlaysOnADeviceAndAMissingOneIsReportedOnce) {
    // SDL's dummy driver opens like a real device but makes no sound. The last argument overwrites
    // a value set by an earlier test, since the environment belongs to the whole process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    options.playsSound = true;
    StartGame();
    AudioOutput& output = GetAudio();
    ASSERT_TRUE(output.HasDevice());

    const AudioConfig& config = game().audioConfig;
    for (const AudioClip& clip : config.musicClips) output.PlayTrack(clip);
    for (const AudioClip& clip : config.colorComplete) output.PlayEffect(clip, 1);
    for (const AudioClip& clip : {config.click, config.win, config.startColoring, config.backToMenu, config.magic}) {
        output.PlayEffect(clip, 1);
    }
    EXPECT_TRUE(output.IsTrackPlaying());
    EXPECT_FALSE(log.Contains("Cannot play"));

    game().audioConfig.musicClips = {{"missing"}};
    NextTrack();
    RunSeconds(1);
    // The missing track never plays, so the manager is without music for the whole second. The
    // failure must still be logged once, not in every frame.
    EXPECT_EQ(log.Matching("Cannot play missing").size(), 1u);
}

TEST_F(Audio, WithoutADeviceTheGameRunsSilently) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    options.playsSound = true;
    StartGame();
    EXPECT_FALSE(GetAudio().HasDevice());
    EXPECT_TRUE(log.Contains("No sound device"));
}

TEST_F(Audio, AMissingSoundCardIsOneLineOfOursNotAScreenfulOfTheDrivers) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", "NoSuchCard", 1);
    options.playsSound = true;
    // The ALSA library writes its errors straight to stderr, past the game's log, so the capture
    // has to begin before the device is opened.
    testing::internal::CaptureStderr();
    StartGame();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(GetAudio().HasDevice());
    EXPECT_TRUE(log.Contains("No sound device"));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("ALSA lib")));
}

}  // namespace
}  // namespace Tessarune
