/*
 * Runs fills, splashes and surround bars in a test engine and checks them against its game time.
 * The fill tests share a fixture: a tap goes into the record first, and the mesh manager then
 * shows the action or replays the whole record. Replays are judged by their length, by the order
 * in which fills finish and by how often they report completion. The last two tests cover the
 * reuse of pooled splashes and the bars that crop a picture to a square.
 */
#include "coloring/fills/FillShader.h"
#include "coloring/fills/FreeModeFrontMeshesManager.h"
#include "coloring/fills/SplashesPool.h"
#include "coloring/picture/ColoringSurroundManager.h"
#include "scenes/coloring/PictureWorld.h"
#include "support/EngineTest.h"
#include "support/GridPicture.h"

namespace Tessarune::Coloring {
namespace {

// The step number becomes the red channel, so a test can tell which step is showing. Numbers stay
// distinct up to 255; the largest used here is 149.
GradientColor Shade(int number) {
    return GradientColor(Color32{static_cast<std::uint8_t>(number), 0, 0, 255});
}

/// Two layers, each twice as wide as it is high.
class Fills : public EngineTest {
protected:
    Fills() {
        Scenes::FitMeshes(meshes, meshes.object());
        meshes.meshMaterial = Material::Create(FillShader());
        meshes.Init(picture, record);
    }

    Rect BoundsOf(int layer) const { return picture.layers[layer].shapes[0].bounds; }
    // Children of a front mesh are the earlier fills that a spreading one has yet to cover, so a
    // count of zero is read as the end of the spread.
    int BackMeshCount(int layer) const { return meshes.FrontMeshes[layer].object->ChildCount(); }

    void Fill(int layer, const GradientColor& fill, Vec2 point) {
        // The record has to take the tap first, because the action shown is the newest one in it.
        record.PreserveTapOnFloodFill(fill, layer, point);
        meshes.ShowAction(record.userActions.back());
    }

    template <class Condition>
    double SecondsUntil(Condition condition) {
        const double start = GameTime();
        // A condition that is not met within the limit fails the test instead of hanging it.
        EXPECT_TRUE(RunUntil(condition, 60));
        return GameTime() - start;
    }

    VectorPicture picture = MakeGridPicture(1, 2);
    FreeModePreservationData record{2};
    FreeModeFrontMeshesManager& meshes = NewObject().Add<FreeModeFrontMeshesManager>();
};

TEST_F(Fills, SpreadFasterFromTheMiddleThanFromACorner) {
    // A layer twice as wide as it is high takes up half the height of a centred unit square, so
    // its lower edge lies at 0.25.
    EXPECT_LT(glm::distance(meshes.FrontMeshes[0].LowerLeftUvs, Vec2(0, 0.25)), 1e-4);
    const auto hasSpread = [&] { return BackMeshCount(0) == 0; };
    Fill(0, Shade(1), BoundsOf(0).center());
    EXPECT_NEAR(SecondsUntil(hasSpread), 0.18, 0.02);
    // From a corner the fill has to cross the whole diagonal, from the centre only half of it.
    Fill(0, Shade(2), BoundsOf(0).min());
    EXPECT_NEAR(SecondsUntil(hasSpread), 0.3, 0.02);
}

TEST_F(Fills, AFillDuringAnUndoSpreadsOverWhatTheUndoUncovered) {
    Fill(0, Shade(1), {0, 0});
    Fill(0, Shade(2), {0, 0});
    record.DoUndo();
    // The undo is itself appended as an action, so the newest action is now the return to
    // Shade(1).
    meshes.ShowAction(record.userActions.back());
    RunFrames(3);
    Fill(0, Shade(3), {0, 0});

    // The third fill interrupts the undo after three frames. One mesh must remain behind it, in
    // the colour that the undo was bringing back and not in that of the undone fill.
    ASSERT_EQ(BackMeshCount(0), 1);
    const Material& back = *meshes.FrontMeshes[0].object->Child(0).Get<MeshRenderer>()->material();
    EXPECT_EQ(back.GetColor(FillProperty::FirstGradientColor).ToColor32(), Shade(1).firstColor);
}

TEST_F(Fills, ADissolveDoesNotOutliveARestart) {
    Fill(0, Shade(1), {0, 0});
    RunFrames(3);
    meshes.Refresh();
    // Longer than any single spread, so a dissolve that survived the refresh would have run its
    // course and changed the layer.
    RunSeconds(1);
    EXPECT_EQ(meshes.GetGradientFrontMesh(0), GradientColor(kWhite));
    EXPECT_EQ(meshes.GetDessolveFrontMesh(0), 1);
    EXPECT_EQ(BackMeshCount(0), 0);
}

TEST_F(Fills, TheReplayKeepsTheOrderOfStepsOnOneLayer) {
    constexpr int kSteps = 40;
    for (int step = 0; step < kSteps; ++step) record.PreserveTapOnFloodFill(Shade(step), 0, {0, 0});
    int shown = 0;
    meshes.OnAnimationDissolveFinish = [&](const FrontMeshStruct&) {
        // At each finish the front must hold the next step's shade. The final count then catches
        // steps that were dropped altogether.
        EXPECT_EQ(meshes.GetGradientFrontMesh(0), Shade(shown++));
    };
    bool isOver = false;
    meshes.ReproduceColoring(record, [&] { isOver = true; });
    SecondsUntil([&] { return isOver; });
    EXPECT_EQ(shown, kSteps);
}

TEST_F(Fills, ManyFillsOfOneRegionStillReplayInAboutSixSecondsAndInTheirOrder) {
    struct Case {
        int onFirst;
        int onSecond;
    };
    for (const auto& [onFirst, onSecond] : {Case{80, 5}, Case{20, 0}, Case{150, 150}}) {
        SCOPED_TRACE(testing::Message() << onFirst << " and " << onSecond);
        record = FreeModePreservationData(2);
        // The taps alternate between the layers until the shorter list runs out, so neither
        // layer's steps are contiguous in the record.
        for (int step = 0; step < std::max(onFirst, onSecond); ++step) {
            if (step < onFirst) record.PreserveTapOnFloodFill(Shade(step), 0, BoundsOf(0).center());
            if (step < onSecond) record.PreserveTapOnFloodFill(Shade(step), 1, BoundsOf(1).min());
        }
        int shownOnFirst = 0;
        meshes.OnAnimationDissolveFinish = [&](const FrontMeshStruct& front) {
            // Finishes on both layers arrive here; the address of the front picks out the first
            // layer's.
            if (&front == &meshes.FrontMeshes[0]) EXPECT_EQ(meshes.GetGradientFrontMesh(0), Shade(shownOnFirst++));
        };
        bool isOver = false;
        meshes.ReproduceColoring(record, [&] { isOver = true; });

        const int count = onFirst + onSecond;
        // Steps start 0.2 seconds apart up to 30 steps, and beyond that they share six seconds. 20
        // steps put the last start at 0.2 * 19 = 3.8, and 85 steps at 6 / 85 * 84, about 5.93. The
        // 0.3 added below is for the last spread.
        const double lastStart = std::min(0.2, 6.0 / count) * (count - 1);
        EXPECT_NEAR(SecondsUntil([&] { return isOver; }), lastStart + 0.3, 0.1);
        EXPECT_EQ(shownOnFirst, onFirst);
    }
}

TEST_F(Fills, ALongReplayTakesAboutSixSecondsAndACancelledOneEndsAtOnce) {
    meshes.RemoveAllMeshes();
    record = FreeModePreservationData(100);
    for (int layer = 0; layer < 100; ++layer) record.PreserveTapOnFloodFill(Shade(layer), layer, {0, 0});
    meshes.Init(MakeGridPicture(10, 10), record);

    int completions = 0;
    const Action count = [&] { ++completions; };
    meshes.ReproduceColoring(record, count);
    EXPECT_EQ(meshes.GetDessolveFrontMesh(99), 0);
    // A hundred steps start 0.06 seconds apart, so the last one starts at 99 * 0.06 = 5.94.
    EXPECT_NEAR(SecondsUntil([&] { return completions == 1; }), 5.94 + 0.3, 0.1);

    meshes.ReproduceColoring(record, count);
    RunSeconds(1);
    meshes.CancelReproducing(record, count);
    for (int layer = 0; layer < 100; ++layer) {
        EXPECT_EQ(meshes.GetDessolveFrontMesh(layer), 1);
        EXPECT_EQ(BackMeshCount(layer), 0);
    }
    // Long enough for the cancelled replay to have run to its end: a completion still pending from
    // it would raise the count to three.
    RunSeconds(10);
    EXPECT_EQ(completions, 2);
}

using Splashes = EngineTest;

TEST_F(Splashes, ThePoolGrowsOnlyWhenAllAreInUse) {
    auto& pool = NewObject().Add<SplashesPool>();
    pool.splashTemplate = {"Splash", [](SceneObject& object) -> auto& { return object.Add<ParticleEffect>(); }};
    RunFrames();

    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 13; ++i)
            EXPECT_FLOAT_EQ(pool.Spawn({1, 2, 3}, 0.1f, kBlack).object().localScale().x, 0.065f);
        // Gives the first round time to finish, so that the second can take the same 13 objects
        // again.
        RunSeconds(2.1);
    }
    ASSERT_EQ(pool.object().ChildCount(), 13);
    EXPECT_EQ(pool.object().Child(12).name(), "Splash (13)");
    EXPECT_FALSE(pool.object().Child(12).IsActive());
}

using Surroundings = EngineTest;

TEST_F(Surroundings, BarsCropAPictureToItsOffsetSquare) {
    auto& surround = NewObject().Add<ColoringSurroundManager>();
    Scenes::FitSurroundings(surround);
    Item item;
    item.offset = 0.5f;
    const auto barsOf = [&](Vec2 size) {
        surround.Init(size, item);
        std::vector<Rect> bars;
        for (const SceneObject* child : surround.object().Children()) {
            if (child->name() == "Bound") bars.push_back(Rect::FromCenter(child->position(), child->localScale()));
        }
        return bars;
    };
    // The square is 5 wide and centred at 0.5, so it spans -2 to 3. That leaves a bar of 2 above
    // it, from 3 to 5, and one of 3 below it, from -5 to -2. Each bar sticks out by 0.25 at both
    // ends.
    EXPECT_EQ(barsOf({5, 10}), (std::vector<Rect>{{-2.75, 3, 5.5, 2}, {-2.75, -5, 5.5, 3}}));
    EXPECT_EQ(barsOf({10, 5}), (std::vector<Rect>{{-5, -2.75, 3, 5.5}, {3, -2.75, 2, 5.5}}));
    EXPECT_TRUE(barsOf({10, 10}).empty());
}

}  // namespace
}  // namespace Tessarune::Coloring
