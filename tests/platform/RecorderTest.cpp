/*
 * Records a small screen whose upper half shows a plain colour, then decodes the finished file to
 * check which colours it holds and when. A recording runs from Start through Stop to a finish that
 * the tests have to wait for, and what happens to the recorder along that path decides whether a
 * file may remain. The tests with the fixture share one clip name in a temporary folder, so
 * leftovers are found by name. The writer beneath the recorder is also driven by itself, with
 * images handed to it directly.
 */
#include "engine/ui/Ui.h"
#include "platform/desktop/DesktopRecorder.h"
#include "platform/desktop/VideoWriter.h"
#include "support/DecodedVideo.h"
#include "support/DrawingTest.h"

namespace Tessarune::Platform {
namespace {

constexpr Color32 kRed{220, 40, 60};
constexpr Color32 kBlue{40, 90, 230};

// Samples a single pixel in the middle of the upper half, counting rows from the top. Each channel
// may be off by 6, because video compression and the conversion to YUV do not give back exact
// colours.
MATCHER_P(HasTopColor, expected, "") {
    constexpr int kTolerance = 6;
    const Color32 color = arg.At(arg.width / 2, arg.height / 4);
    *result_listener << "which is " << color;
    return std::max({std::abs(color.r - expected.r), std::abs(color.g - expected.g), std::abs(color.b - expected.b)}) <=
           kTolerance;
}

class RecorderTest : public DrawingTest {
protected:
    RecorderTest() {
        // Both sides are odd, while yuv420p stores its colour at half size each way and so goes
        // with even sides. The video is expected to be 120 by 240.
        options.screen = {121, 241};
        StartEngine();
        SceneObject& canvas = NewObject();
        canvas.Add<Canvas>();
        upperHalf = canvas.AddChild("Image").Add<UiImage>();
        upperHalf->rect().SetAnchors(Anchor::kLeft, Anchor::kTopRight);
    }

    void Show(Color32 color, double seconds) {
        upperHalf->SetColor(color);
        RunSeconds(seconds);
    }

    // Stop only begins the ending, so the file can be judged once IsFinishing turns false. A
    // failed ASSERT leaves this helper but not the test that called it.
    void StopAndWait() {
        recorder->Stop();
        ASSERT_TRUE(RunUntil([this] { return !recorder->IsFinishing(); }));
    }

    // Looks for a part of the name, so it finds the finished clip.mp4 as well as a draft such as
    // .clip.mp4.123-1.tmp.
    bool HasLeftAnyFile() const {
        return std::ranges::any_of(std::filesystem::directory_iterator(dataFolder.path()), [](const auto& entry) {
            return entry.path().filename().string().find("clip") != std::string::npos;
        });
    }

    // Held in an optional so that a test can destroy the recorder with reset() while the rest of
    // the fixture lives on.
    std::optional<DesktopRecorder> recorder{std::in_place};
    Handle<UiImage> upperHalf;
    const Path file = dataFolder / "clip.mp4";
};

TEST_F(RecorderTest, TheDraftOfAVideoHasTheNameThatTheSweepOfKilledWritesKnows) {
    recorder->Start("clip");
    Show(kRed, 0.5);
    std::vector<std::string> drafts;
    ASSERT_TRUE(RunUntil([&] {
        drafts.clear();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path())) {
            if (entry.path().filename().string().find("clip") != std::string::npos)
                drafts.push_back(entry.path().filename());
        }
        return !drafts.empty();
    }));
    EXPECT_THAT(drafts,
                testing::ElementsAre(testing::MatchesRegex(fmt::format(R"(\.clip\.mp4\.{}-[0-9]+\.tmp)", getpid()))));
    StopAndWait();
}

TEST_F(RecorderTest, TheVideoPlaysAnywhereAndAtTrueSpeedWhateverTheFrameRate) {
    for (const double step : {1.0 / 60, 1.0 / 5}) {
        SCOPED_TRACE(step);
        clock.step = step;
        recorder->Start("clip");
        Show(kRed, 1);
        recorder->Pause();
        Show(kWhite, 3);
        recorder->Resume();
        Show(kBlue, 1);
        // On the second pass the first pass has left a clip.mp4, so this also shows that the old
        // video is gone before the new one is stopped.
        EXPECT_FALSE(Files::Exists(file)) << "neither the old video nor an unfinished one";
        StopAndWait();

        const DecodedVideo video = DecodedVideo::FromFile(file);
        EXPECT_EQ(video.codec, "h264");
        EXPECT_EQ(video.pixelFormat, "yuv420p");
        EXPECT_EQ(video.streamCount, 1);
        // One second of red and one of blue count, the three paused seconds do not. The length may
        // be off by a game step plus 0.04, which is 0.24 s at five steps a second.
        EXPECT_NEAR(video.seconds, 2, step + 0.04);
        EXPECT_EQ(video.frames.at(0).width, 120);
        EXPECT_EQ(video.frames.at(0).height, 240);
        // The colour changes after one recorded second, about frame 30, and these two frames lie
        // on either side of it.
        EXPECT_THAT(video.frames.at(28), HasTopColor(kRed));
        EXPECT_THAT(video.frames.at(31), HasTopColor(kBlue));
        const std::string bytes = Files::Read(file);
        // In an MP4 the index (moov) has to precede the media data (mdat) for a player to start
        // before it has the whole file.
        EXPECT_LT(bytes.find("moov"), bytes.find("mdat"));
    }
}

TEST_F(RecorderTest, ARecordingThatIsDroppedOrFailsLeavesNoFile) {
    Files::Write(file, "an earlier picture");
    recorder->Start("clip");
    Show(kRed, 0.5);
    recorder->Dispose();
    EXPECT_FALSE(HasLeftAnyFile());

    recorder->Start("clip");
    Show(kRed, 0.5);
    // Makes the write fail at its sync step. The hook outlives the recording, so it is cleared
    // before the next one starts.
    Files::SetFaultHook([](const Path&, Files::WriteStep step) { return step == Files::WriteStep::Sync; });
    StopAndWait();
    Files::SetFaultHook({});
    EXPECT_FALSE(HasLeftAnyFile());
    EXPECT_TRUE(log.Contains("The recording failed"));

    recorder->Start("clip");
    Show(kRed, 0.5);
    recorder->Stop();
    // Takes the same name as the recording that was just stopped. Destroying the recorder while
    // this one runs must leave a file of neither.
    recorder->Start("clip");
    Show(kBlue, 0.5);
    recorder.reset();
    EXPECT_FALSE(HasLeftAnyFile());
}

TEST_F(RecorderTest, AStoppedRecordingIsFinishedEvenIfTheGameQuits) {
    recorder->Start("clip");
    Show(kRed, 0.5);
    // No frame runs between this change and Stop, so a blue last frame means that stopping takes
    // in the current picture. The file is read right after reset(), so the destructor has to see
    // the write through.
    upperHalf->SetColor(kBlue);
    recorder->Stop();
    recorder.reset();
    EXPECT_THAT(DecodedVideo::FromFile(file).frames.back(), HasTopColor(kBlue));
}

TEST(VideoWriterTest, ALargeWindowIsScaledDownAndMayBeResizedMidway) {
    const TempFolder folder;
    {
        VideoWriter writer(folder / "a:b.mp4");
        // The second argument counts frames: red fills 0 and 1, blue fills 2 and 3. The height is
        // brought down to 1280, which makes the width 1201 * 1280 / 2600 = 591.3, and that goes
        // down to the even 590. The first image settles the size, so the smaller second one is
        // scaled to it.
        writer.Add(Image(1201, 2600, kRed), 0);
        writer.Add(Image(300, 650, kBlue), 2);
        writer.Finish(4);
    }
    const DecodedVideo video = DecodedVideo::FromFile(folder / "a:b.mp4");
    ASSERT_EQ(video.frames.size(), 4);
    EXPECT_EQ(video.frames[3].width, 590);
    EXPECT_EQ(video.frames[3].height, 1280);
    EXPECT_THAT(video.frames[1], HasTopColor(kRed));
    EXPECT_THAT(video.frames[2], HasTopColor(kBlue));
}

}  // namespace
}  // namespace Tessarune::Platform
