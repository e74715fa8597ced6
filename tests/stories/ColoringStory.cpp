/*
 * Plays through the colouring scene as a user would, with taps, pauses and restarts, and compares
 * screen pixels, the saved files and the game's own records. OpenFox opens the picture and finds
 * its largest regions, which most tests then fill by index. Each fill becomes a tap in the record;
 * pausing or leaving writes that record and a preview to the player's data folder, and opening the
 * picture again rebuilds the screen from it. Several tests make writes fail through the fault hook
 * in Files and have to remove it again, or later saves would fail as well.
 */
#include <cerrno>
#include <cstring>
#include <set>

#include "coloring/ColoringFreeModeManager.h"
#include "coloring/GeneralColoringManager.h"
#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/model/ProgressFile.h"
#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "core/utils/CommonUtils.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Random.h"
#include "engine/image/Png.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Settings.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "support/Player.h"
#include "support/TestHost.h"

namespace Tessarune {
namespace {

using namespace Coloring;

// The collection's number, which is also the name of its folder in the paths below.
constexpr int kAnimals = 10;
constexpr const char* kFox = "fox_color";

class ColoringStory : public PlayerStory {
protected:
    // These accessors look the scene up anew at each call, so they stay correct after the picture
    // is reopened or the game restarted. They may be used only while the objects they reach exist.
    static GeneralColoringManager& scene() { return *GeneralColoringManager::Instance; }
    static ColoringFreeModeManager& mode() { return *scene().coloringFreeMode; }
    static FreeModePreservationData& record() { return mode().Data->PreservationData; }
    // Just the first colour of the fill, so comparing it with a pixel makes sense for plain
    // colours, not for gradients or textures.
    static Color32 CurrentColor() { return mode().Data->CurrentGradient.firstColor; }
    static Items& progress() { return *GameManager::Instance->itemsData; }

    Path ProgressPath() const { return player.dataFolder / "10/fox_color_free.txt"; }
    Path PreviewPath() const { return player.dataFolder / "10/fox_color_free.png"; }

    void OpenFox() {
        player.OpenPicture(kFox);
        regions = player.LargestRegions(12);
    }

    // The wait lets the panel finish switching type, so that the swatch is there to be tapped.
    void Choose(std::string_view type, int swatch) {
        player.Tap(fmt::format("{}Tab", type));
        player.RunSeconds(0.8);
        player.Tap(fmt::format("Palette/{}/{}", type, swatch));
    }

    // Pausing is what makes the game save, so this is the short way to write the files without
    // leaving the picture.
    void PauseAndResume() {
        player.engine().SetPaused(true);
        player.engine().SetPaused(false);
    }

    /// The screen's pixels in a rectangle of the world.
    std::vector<Color32> PixelsIn(Rect world) {
        // Both corners go through the current camera, so two results can be compared pixel by
        // pixel only if the zoom and position were the same. The upper corner is left out.
        const Camera& camera = scene().touchCamera->camera();
        const glm::ivec2 low = camera.WorldToScreen(world.min());
        const glm::ivec2 high = camera.WorldToScreen(world.max());
        const Image screen = player.Look();
        std::vector<Color32> pixels;
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) pixels.push_back(screen.GetPixel(x, y));
        }
        return pixels;
    }

    std::vector<Color32> PicturePixels() { return PixelsIn(scene().asset()->canvas); }

    // Counts the distinct colours in a small square around the region's point, ignoring alpha. A
    // plain fill gives 1, a gradient or texture gives several.
    std::size_t ShadesInRegion(int region) {
        const Vec2 middle = scene().touchCamera->camera().ScreenToWorld(player.PointOfRegion(region));
        std::set<std::tuple<int, int, int>> shades;
        for (const Color32 pixel : PixelsIn(Rect::FromCenter(middle, {0.4, 0.4})))
            shades.emplace(pixel.r, pixel.g, pixel.b);
        return shades.size();
    }

    std::vector<int> regions;
};

// The music is switched off first, because the colouring scene plays no effects while it is on.
// Other effects may be heard too, so the check asks for these two among them.
TEST_F(ColoringStory, OpeningAndLeavingAPictureAreHeard) {
    OpenFox();
    AudioConfig& audio = GameManager::Instance->audioConfig;
    audio.ToggleMusic();
    const Owner listener;
    std::vector<AudioClip> heard;
    GetAudio().onEffectPlayed.Add(listener, [&](const AudioClip& clip, float) { heard.push_back(clip); });

    player.Tap("TopBar/Back");
    player.RunSeconds(2);
    OpenFox();
    EXPECT_THAT(heard, testing::IsSupersetOf({audio.backToMenu, audio.startColoring}));
}

TEST_F(ColoringStory, FillsUndoesAndStartsOver) {
    OpenFox();
    const auto blank = PicturePixels();
    player.Screenshot("coloring-blank");

    player.TapRegion(regions[0]);
    const Color32 first = CurrentColor();
    EXPECT_NE(first, kWhite);
    EXPECT_EQ(player.ColorOfRegion(regions[0]), first);
    EXPECT_EQ(ShadesInRegion(regions[0]), 1u);
    EXPECT_EQ(player.ColorOfRegion(regions[1]), kWhite);

    Choose("Gradient", 2);
    player.TapRegion(regions[1]);
    EXPECT_GT(ShadesInRegion(regions[1]), 3u);
    Choose("Texture", 2);
    // A texture over the plain fill in the same region, so undoing it must bring back the earlier
    // colour and not white.
    player.TapRegion(regions[0]);
    EXPECT_GT(ShadesInRegion(regions[0]), 3u);
    player.Screenshot("coloring-fills");

    // The first undo takes the texture off region 0, the second the gradient off region 1.
    player.Tap("TopBar/Undo");
    player.Tap("TopBar/Undo");
    player.RunSeconds(0.5);
    EXPECT_EQ(player.ColorOfRegion(regions[0]), first);
    EXPECT_EQ(player.ColorOfRegion(regions[1]), kWhite);

    // Saves the work, so that there is a progress file for the restart to delete.
    PauseAndResume();
    player.Tap("TopBar/StartOver");
    player.Tap("RestartDialog/Cancel");
    EXPECT_TRUE(record().UndoReady());
    player.RunSeconds(0.5);
    // Zooms in, so that starting over must also reset the camera; the comparison with the blank
    // picture would not hold at another zoom.
    player.Pinch(player.PointOfRegion(regions[0]), 50, 200);
    player.WaitFor("ZoomOut");
    player.Tap("TopBar/StartOver");
    player.Tap("RestartDialog/Restart");
    player.RunSeconds(1);
    EXPECT_TRUE(PicturePixels() == blank);
    EXPECT_FALSE(player.Sees("ZoomOut"));
    EXPECT_FALSE(Files::Exists(ProgressPath()));
}

// The progress is checked both in memory and in cdata.cd on disk, with no pause after the restart,
// so starting over must save by itself. The picture stays in the list of started ones, as its last
// entry.
TEST_F(ColoringStory, StartingOverShowsInTheGalleryAtOnce) {
    const auto savedProgress = [&] {
        return SavedData::FromJson(Files::Read(player.dataFolder / "cdata.cd")).GetFreeModeProgress(kAnimals, kFox);
    };
    OpenFox();
    player.TapRegion(regions[0]);
    PauseAndResume();
    ASSERT_GT(savedProgress(), 0);

    player.Tap("TopBar/StartOver");
    player.Tap("RestartDialog/Restart");
    player.RunSeconds(1);
    EXPECT_EQ(progress().GetFreeModeItemProgress(kAnimals, kFox), 0);
    EXPECT_EQ(savedProgress(), 0);
    EXPECT_EQ(progress().GetStartedItems().back().itemName, kFox);
}

// Three frames after the tap the colour is already under the finger but has not covered the
// region. A second later the count must have grown by more than a quarter: from 1000 pixels to
// over 1250, for example.
TEST_F(ColoringStory, AFillSpreadsFromTheFinger) {
    OpenFox();
    const auto filledPixels = [&] { return std::ranges::count(PicturePixels(), CurrentColor()); };
    player.TapAt(player.PointOfRegion(regions[0]));
    player.RunFrames(3);
    player.Screenshot("coloring-spreading");
    const auto early = filledPixels();
    EXPECT_EQ(player.ColorOfRegion(regions[0]), CurrentColor());
    player.RunSeconds(1);
    EXPECT_GT(filledPixels(), early * 5 / 4);
}

TEST_F(ColoringStory, WorkSurvivesBackAndARestartOfTheGame) {
    OpenFox();
    player.TapRegion(regions[0]);
    Choose("Texture", 5);
    player.TapRegion(regions[1]);
    const auto work = PicturePixels();

    player.Tap("TopBar/Back");
    player.WaitForScene("MenuScene");
    EXPECT_EQ(progress().GetFreeModeItemProgress(kAnimals, kFox), 1);
    OpenFox();
    EXPECT_TRUE(PicturePixels() == work);

    // This fill is followed directly by a restart of the game, without the Back button, so it has
    // to be saved on that way out too.
    player.TapRegion(regions[2]);
    player.RestartGame();
    OpenFox();
    EXPECT_TRUE(player.Sees("Palette/Texture/5"));
    EXPECT_GT(ShadesInRegion(regions[2]), 1u);
    // The undo history is stored with the picture: after the restart one undo removes the third
    // fill and leaves the first two as they were.
    player.Tap("TopBar/Undo");
    player.RunSeconds(0.5);
    EXPECT_TRUE(PicturePixels() == work);
}

// Mixes fills, undos and refreshes quickly, then checks that the picture rebuilt from the saved
// record looks the same as what was on screen. The fixed seed repeats the same sequence in each
// run.
TEST_F(ColoringStory, AfterABurstOfTapsUndosAndRestartsTheScreenEqualsTheRecord) {
    OpenFox();
    const Palettes palettes = Palettes::FromSettings(GetSettings());
    std::vector<Vec2> points;
    for (const int region : regions) points.push_back(player.PointOfRegion(region));

    Random random(7);
    for (int round = 0; round < 3; ++round) {
        for (int step = 0; step < 150; ++step) {
            const int roll = random.Int(0, 99);
            // Out of 100 rolls, 0 to 2 refresh, 3 to 34 undo and the rest fill. The first round
            // also forces a refresh at step 148, so that just one more step follows it before the
            // screen settles.
            if (roll < 3 || (round == 0 && step == 148)) {
                mode().Refresh();
            } else if (roll < 35) {
                player.TapAt(player.CenterOf("TopBar/Undo"));
            } else {
                const auto pages = palettes.OfType(kAssetPaletteTypes[random.Int(0, 3)]);
                mode().Data->CurrentGradient = pages[0].colors[random.Int(0, 16)];
                // The choice widens with the rounds: points 0 to 2, then 0 to 6, then 0 to 10. Few
                // points at first mean many fills on top of each other; the last round still stays
                // within the twelve regions.
                player.TapAt(points[random.Int(0, round * 4 + 2)]);
            }
        }
        player.RunSeconds(1);
        const auto settled = PicturePixels();
        // The pause writes the record, and opening the picture again draws it from that record
        // alone.
        PauseAndResume();
        player.OpenPicture(kFox);
        EXPECT_TRUE(PicturePixels() == settled) << "round " << round;
    }
}

TEST_F(ColoringStory, APreviewAlwaysShowsTheFinalLook) {
    OpenFox();
    player.TapRegion(regions[0]);
    // Tapped without a wait afterwards, so the pause catches this fill while it is still
    // spreading. The preview must show it complete all the same.
    player.TapAt(player.PointOfRegion(regions[1]));
    PauseAndResume();
    const std::string duringAFill = Files::Read(PreviewPath());

    player.RunSeconds(1);
    PauseAndResume();
    const std::string settled = Files::Read(PreviewPath());
    EXPECT_TRUE(duringAFill == settled);
    EXPECT_THAT(Png::Decode(settled)->pixels, testing::Contains(CurrentColor()));

    bool isOver = false;
    // The replay draws the picture again from blank. Five frames in, region 1 is still white on
    // screen, but a save at that moment must write the finished picture.
    mode().ReproduceColoring([&] { isOver = true; });
    player.RunFrames(5);
    PauseAndResume();
    EXPECT_TRUE(Files::Read(PreviewPath()) == settled);
    EXPECT_EQ(player.ColorOfRegion(regions[1]), kWhite);
    // The callback writes to a local variable, so the test must not end before it has run.
    player.WaitUntil("the replay to end", [&] { return isOver; });
}

// Done saves the preview and raises the replay flag. After the stop, the flag must not come up
// again.
TEST_F(ColoringStory, AReplayThatIsStoppedBeforeItBeginsNeverBegins) {
    OpenFox();
    player.TapRegion(regions[0]);
    player.Tap("TopBar/Done");
    EXPECT_TRUE(Files::Exists(PreviewPath()));
    ASSERT_TRUE(scene().isReproduceColoring);

    scene().StopReproduceColoring();
    EXPECT_FALSE(player.RunUntil([] { return scene().isReproduceColoring; }, 2));
}

// Layers are filled through the data, with no taps, until the progress reaches the wanted
// percentage. The layer counter carries on from 89 to 90, so no layer is filled twice. The stored
// progress must match exactly, and just 90 counts as finished.
TEST_F(ColoringStory, APictureCountsAsFinishedFromNinetyPercent) {
    OpenFox();
    int layer = 0;
    for (const int percent : {89, 90}) {
        while (mode().GetCurrentProgress() < percent) mode().Data->DoFloodFillLayerId(layer++, {0, 0});
        PauseAndResume();
        EXPECT_EQ(progress().GetFreeModeItemProgress(kAnimals, kFox), percent);
        EXPECT_EQ(progress().HasFinishedItem(kAnimals, kFox), percent == 90);
    }
}

// The picture's file is held back, so the scene is open with nothing loaded. Pausing, tapping,
// Done and Back must then leave no folder behind and not mark the picture as started.
TEST_F(ColoringStory, NothingIsSavedBeforeThePictureHasLoaded) {
    TestHost host;
    player.UseHost(host);
    player.StartGame();
    host.Stall("owl_color.asset");
    // Otherwise the player would wait for the load that this test holds back.
    player.waitsForWork = false;
    CommonUtils::LoadColoringScene(kAnimals, "owl_color");
    player.WaitFor("TopBar/Back");

    PauseAndResume();
    player.TapAt({270, 700});
    player.Tap("TopBar/Done");
    player.Tap("TopBar/Back");
    player.WaitForScene("MenuScene");
    EXPECT_FALSE(std::filesystem::exists(player.dataFolder / "10"));
    EXPECT_FALSE(progress().IsFreeModeItemWasStarted(kAnimals, "owl_color"));
}

TEST_F(ColoringStory, APictureThatCannotBeLoadedLeadsBackToTheMenu) {
    player.StartGame();
    CommonUtils::LoadColoringScene(kAnimals, "lost_color");
    player.WaitUntil("the complaint", [&] { return player.log.Contains("SVG picture load error."); });
    // Pauses between the load error and the return to the menu, when a save would write a record
    // for a picture that was never there.
    PauseAndResume();
    player.WaitForScene("MenuScene");
    EXPECT_FALSE(std::filesystem::exists(player.dataFolder / "10/lost_color_free.txt"));
}

TEST_F(ColoringStory, AProgressFileThatCannotBeUsedIsKeptAsideAndThePictureOpensBlank) {
    OpenFox();
    player.TapRegion(regions[0]);
    // Copied while the picture is open, because the original goes with the scene when the game
    // quits.
    FreeModePreservationData misfit = record();
    misfit.taps[0].layerId = 100'000;
    player.QuitGame();
    const std::string whole = Files::Read(ProgressPath());
    const Path aside = ProgressPath().string() + ".damaged";

    // Two kinds of damage: a well-formed file whose layer 100,000 is not in the picture, and a
    // file cut in half.
    const std::pair<const char*, std::string> cases[] = {{"misfit", ProgressFile::Write(misfit)},
                                                         {"cut", whole.substr(0, whole.size() / 2)}};
    for (const auto& [name, spoilt] : cases) {
        SCOPED_TRACE(name);
        Files::Write(ProgressPath(), spoilt);
        OpenFox();
        EXPECT_EQ(player.ColorOfRegion(regions[0]), kWhite);
        player.TapRegion(regions[1]);
        EXPECT_EQ(player.ColorOfRegion(regions[1]), CurrentColor());
        player.Screenshot(fmt::format("coloring-after-a-{}-file", name));

        player.Tap("TopBar/Back");
        player.WaitForScene("MenuScene");
        // The rejected file is kept byte for byte beside the new one, which holds just the fill
        // made after the blank opening.
        EXPECT_EQ(Files::Read(aside), spoilt);
        EXPECT_EQ(ProgressFile::Read(Files::Read(ProgressPath())).taps.at(0).layerId, regions[1]);
        EXPECT_EQ(progress().GetFreeModeItemProgress(kAnimals, kFox), 1);
        player.QuitGame();
        // Removed so that the next case has to produce its own copy.
        std::filesystem::remove(aside);
    }
}

// A texture name that matches nothing is drawn as one flat colour, and the region comes up white
// after a restart. The record keeps the name, so saving the picture again does not lose what was
// chosen.
TEST_F(ColoringStory, AFillWhoseTextureIsGoneIsPlainAndStaysInTheRecord) {
    OpenFox();
    Choose("Texture", 2);
    player.TapRegion(regions[0]);
    mode().Data->CurrentGradient.textureName = "retired";
    player.TapRegion(regions[0]);
    EXPECT_EQ(ShadesInRegion(regions[0]), 1u);

    player.RestartGame();
    OpenFox();
    EXPECT_EQ(player.ColorOfRegion(regions[0]), kWhite);
    player.QuitGame();
    EXPECT_EQ(ProgressFile::Read(Files::Read(ProgressPath())).taps.back().color.textureName, "retired");
}

TEST_F(ColoringStory, AFailedSaveKeepsTheEarlierFilesAndTheWork) {
    OpenFox();
    player.TapRegion(regions[0]);
    PauseAndResume();
    // Both files joined into one string, so a change in either is noticed.
    const auto files = [&] { return Files::Read(ProgressPath()) + Files::Read(PreviewPath()); };
    const std::string earlier = files();

    player.TapRegion(regions[1]);
    // Returning true makes that step fail, so no save can complete until the hook is removed. The
    // earlier files must survive the failed attempt.
    Files::SetFaultHook([](const Path&, Files::WriteStep step) { return step == Files::WriteStep::Write; });
    PauseAndResume();
    Files::SetFaultHook({});
    EXPECT_TRUE(player.log.Contains("Cannot save the picture"));
    EXPECT_TRUE(files() == earlier);

    // Nothing new was drawn since the failure; the next pause must still try again and write both
    // fills.
    PauseAndResume();
    EXPECT_EQ(ProgressFile::Read(Files::Read(ProgressPath())).taps.size(), 2u);
}

TEST_F(ColoringStory, BackAsksBeforeLeavingWorkThatCouldNotBeSaved) {
    const auto savedTaps = [&] { return ProgressFile::Read(Files::Read(ProgressPath())).taps.size(); };
    // Only the player's disk is full, not the one that keeps the screenshots.
    const auto failWrites = [data = player.dataFolder.path()] {
        // The folder's path is captured by value, because the hook outlives the call that sets it.
        Files::SetFaultHook([data](const Path& path, Files::WriteStep step) {
            return step == Files::WriteStep::Write && path.string().starts_with(data.string());
        });
    };
    OpenFox();
    player.TapRegion(regions[0]);
    failWrites();
    player.Tap("TopBar/Back");
    player.Screenshot("coloring-not-saved");
    player.Tap("NotSavedDialog/Stay");
    player.RunSeconds(1);
    EXPECT_FALSE(player.Sees("NotSavedDialog"));
    // The back key asks the same, and then closes the question.
    player.PressBack();
    player.Tap("ExitDialog/Yes");
    player.WaitFor("NotSavedDialog/Stay");
    player.PressBack();
    player.RunSeconds(1);
    EXPECT_FALSE(player.Sees("NotSavedDialog"));
    // Staying must leave the picture usable: this fill joins the unsaved one, and both are written
    // once there is room.
    player.TapRegion(regions[1]);
    EXPECT_EQ(player.ColorOfRegion(regions[1]), CurrentColor());

    // Once there is room again, the same way out keeps all of it.
    Files::SetFaultHook({});
    player.Tap("TopBar/Back");
    player.WaitForScene("MenuScene");
    EXPECT_EQ(savedTaps(), 2u);

    // The way out of the finish screen asks too, and leaving anyway keeps what was saved before.
    OpenFox();
    player.TapRegion(regions[2]);
    // Done saves the third fill while writes still work; they fail only from the next call on.
    // Leaving anyway therefore ends with three taps on disk.
    player.Tap("TopBar/Done");
    player.RunSeconds(3);
    failWrites();
    player.Tap("Front/Home");
    player.Tap("NotSavedDialog/Leave");
    player.WaitForScene("MenuScene");
    Files::SetFaultHook({});
    EXPECT_EQ(savedTaps(), 3u) << "Done saved the third fill";
}

// A full disk and a used-up quota share one text; a read-only file system, missing rights and an
// input or output error share the other. The cases also go through the languages, as the text is
// compared in the one the game was started with.
TEST_F(ColoringStory, TheUnsavedQuestionSaysWhyTheWorkCouldNotBeWritten) {
    struct Case {
        int error;
        std::string_view term;
        std::string language;
    };
    const Case cases[] = {
        {ENOSPC, "Dialogs/NotSaved/Text", "en"},       {EDQUOT, "Dialogs/NotSaved/Text", "ru"},
        {EROFS, "Dialogs/NotSaved/NotWritable", "en"}, {EACCES, "Dialogs/NotSaved/NotWritable", "ru"},
        {EIO, "Dialogs/NotSaved/NotWritable", "es"},   {EPERM, "Dialogs/NotSaved/NotWritable", "pt"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.error);
        player.options.language = test.language;
        player.StartGame();
        OpenFox();
        player.TapRegion(regions[0]);
        // Here the creation of a file fails, not the writing, and the error number given as second
        // argument is what the game has to explain.
        Files::SetFaultHook(
            [data = player.dataFolder.path()](const Path& path, Files::WriteStep step) {
                return step == Files::WriteStep::Create && path.string().starts_with(data.string());
            },
            test.error);
        player.Tap("TopBar/Back");
        EXPECT_EQ(player.TextOf("NotSavedDialog/Notice/Text"), Translate(test.term));
        player.Screenshot(
            fmt::format("coloring-not-saved-{}-{}", std::string_view(strerrorname_np(test.error)), test.language));
        Files::SetFaultHook({});
        player.Tap("NotSavedDialog/Stay");
    }
}

// The "open" setting takes the game straight into the picture. After zooming in as far as the
// wheel goes, a tap must still hit its region.
TEST_F(ColoringStory, StartsInTheRequestedPictureAndDrawsNothingWhileItIsStill) {
    player.options.settings.MergeText(R"({"open": "10/fox_color"})");
    player.StartGame();
    EXPECT_EQ(GameSessionData::CollectionName, "Test");
    const int region = player.LargestRegions(1)[0];
    player.TurnWheel(player.PointOfRegion(region), 20);
    player.RunSeconds(1);
    player.TapRegion(region);
    EXPECT_EQ(player.ColorOfRegion(region), CurrentColor());
    player.Screenshot("coloring-full-zoom");

    // With the music on, the colouring scene plays no sounds.
    player.Tap("TopBar/Music");
    EXPECT_FALSE(GameManager::Instance->audioConfig.musicOn);
    const Owner listener;
    int clicks = 0;
    GetAudio().onEffectPlayed.Add(
        listener, [&](const AudioClip& clip, float) { clicks += clip == GameManager::Instance->audioConfig.click; });
    player.Tap("ZoomOut");
    EXPECT_EQ(clicks, 1);
    player.RunSeconds(3);
    EXPECT_EQ(scene().touchCamera->GetScaleFactor(), 1);
    // Taken once the zoom has come to rest. If the number is the same ten seconds later, nothing
    // was drawn in between.
    const auto version = GetRenderer().ScreenVersion();
    player.RunSeconds(10);
    EXPECT_EQ(GetRenderer().ScreenVersion(), version);
}

/// How far the controls take a tap beyond one of their edges, anywhere across the screen: from that row, stepping a
/// pixel at a time up (+1) or down (-1). A button's touch target can reach past its drawn edge.
float TouchedUpTo(const SceneObject& controls, float edge, float step) {
    float reach = edge;
    // Samples every second column at pixel centres and stops in each at the first point outside
    // the controls.
    for (float x = 0.5f; x < GetScreen().width; x += 2) {
        for (float y = edge; y > 0 && y < GetScreen().height; y += step) {
            const SceneObject* hit = HitTestUi({x, y + step / 2});
            if (!hit || !hit->IsWithin(controls)) break;
            // Keeps the furthest reach of all columns. From edge 200 going up, hits at 200.5 and
            // 201.5 and a miss at 202.5 give 202.
            reach = step > 0 ? std::max(reach, y + step) : std::min(reach, y + step);
        }
    }
    return reach;
}

// Opens pictures of different shapes on phones and tablets in several languages and measures the
// gap between the picture and what the controls really take, including touch targets that extend
// past their drawn edges.
TEST_F(ColoringStory, ThePictureStaysClearOfTheTopBarThePaletteAndTheBanner) {
    TestHost host;
    player.UseHost(host);
    const struct {
        const char* shape;
        Screen screen;
        const char* language;
        const char* picture;
    } cases[] = {{"notch", {540, 1170, 44, 24}, "ru", "lighthouse_color"},
                 {"phone", kPhone, "en", "fox_color"},
                 {"short", {540, 960}, "en", "bloom_color"},
                 {"slim", kSlimTablet, "es", "castle_color"},
                 {"slim", kSlimTablet, "en", "lighthouse_color"},
                 {"slim", kSlimTablet, "pt", "fox_color"},
                 {"wide", kWideTablet, "pt", "sunmoon_color"},
                 {"wide", kWideTablet, "ru", "lighthouse_color"},
                 {"wide", kWideTablet, "es", "castle_color"}};
    for (const auto& [shape, screen, language, picture] : cases) {
        SCOPED_TRACE(fmt::format("{} on the {} screen", picture, shape));
        player.options.screen = screen;
        player.options.language = language;
        player.StartGame();
        player.OpenPicture(picture);
        // The first banner arrives while a picture is open.
        constexpr float kBanner = 60;
        GameManager::Instance->config.SetBannerSize(kBanner);
        // Lets the layout take in the banner before anything is measured.
        player.RunFrames();
        player.Screenshot(fmt::format("coloring-{}-{}", shape, picture));

        const Camera& camera = scene().touchCamera->camera();
        const Rect canvas = scene().asset()->canvas;
        const Rect drawn = Rect::FromCorners(camera.WorldToScreen(canvas.min()), camera.WorldToScreen(canvas.max()));
        const SceneObject& panel = player.WaitFor("Palette");
        const SceneObject& bar = player.WaitFor("TopBar");
        // Screen y grows upwards, so this is the room between the palette's highest touch point
        // and the picture's lower edge; the next line measures the same between the picture and
        // the top bar.
        const float below = drawn.y - TouchedUpTo(panel, panel.FindRect()->ScreenBounds().max().y, 1);
        const float above = TouchedUpTo(bar, bar.FindRect()->ScreenBounds().y, -1) - drawn.max().y;
        EXPECT_GE(below, 0);
        EXPECT_GE(above, 0);
        EXPECT_NEAR(above, below, 1) << "the picture stands in the middle of its room";
        EXPECT_LE(bar.FindRect()->ScreenBounds().max().y, screen.safeArea().max().y);
        // Swatch 16 is the last of the 17, and its lower edge must clear both the screen's bottom
        // inset and the banner.
        EXPECT_GE(player.WaitFor("Palette/Basic/16").rect().ScreenBounds().y, screen.bottomInset + kBanner);

        // A tap anywhere along the picture's edges reaches the picture, not a control.
        constexpr int kSteps = 20;
        // Tests 21 points along each of the four edges, one pixel inside the picture, corners
        // included.
        for (int step = 0; step <= kSteps; ++step) {
            const Vec2 along = glm::mix(drawn.min() + 1.0f, drawn.max() - 1.0f, static_cast<float>(step) / kSteps);
            for (const Vec2 point : {Vec2(along.x, drawn.y + 1), Vec2(along.x, drawn.max().y - 1),
                                     Vec2(drawn.x + 1, along.y), Vec2(drawn.max().x - 1, along.y)}) {
                // The message is built only when the check fails, which means that there is a
                // control under the point to name.
                EXPECT_FALSE(IsOverUi(point)) << HitTestUi(point)->name() << " at " << point.x << ", " << point.y;
            }
        }
    }
}

}  // namespace
}  // namespace Tessarune
