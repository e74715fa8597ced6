/*
 * Drives a touch camera with simulated fingers and wheel steps, and checks taps, zooming, panning,
 * the pipette and focusing. SetUp starts the game, gives the camera a 10 by 10 area and records
 * its taps and the state of the zoom button, which the tests then read. Touch turns finger paths
 * into pointer events with frames in between, and Pinch builds two-finger paths for it. Points
 * passed to these helpers are screen pixels, while positions and sizes read back are world units.
 */
#include "coloring/camera/CameraToggle.h"
#include "coloring/camera/CustomFocusTool.h"
#include "coloring/tools/PipetteManager.h"
#include "engine/base/Changes.h"
#include "scenes/coloring/PictureWorld.h"
#include "support/RootObjectTest.h"

namespace Tessarune::Coloring {
namespace {

constexpr Vec2 kMiddle{270, 585};

// At full view 540 pixels span 10 units, so the tolerance of 0.01 is about half a pixel.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(Vec2(arg), Vec2(expected)) < 0.01f;
}

class TouchCamera : public RootObjectTest {
protected:
    void SetUp() override {
        StartGame();
        touch = Scenes::AddTouchCamera(NewObject());
        touch->Init({10, 10});
        touch->onTap.Add(*touch, [this](Vec2 point, float) { taps.push_back(point); });
        touch->SubscribeZoomButton(*touch, [this](bool isShown) { showsZoomButton = isShown; });
        RunFrames();
    }

    float size() const { return touch->camera().orthographicSize(); }
    Vec2 position() const { return touch->object().position(); }
    Vec2 WorldAt(Vec2 point) const { return touch->camera().ScreenToWorld(point); }

    /// Each finger goes from its first point to its second, rests, and lifts.
    void Touch(std::vector<std::pair<Vec2, Vec2>> fingers, double restSeconds = 0) {
        constexpr int kSteps = 10;
        // Every finger gets its event before the frame runs, so a pinch arrives as one
        // simultaneous gesture. Ids count from 0 in list order and therefore stay the same for
        // down, move and up.
        const auto push = [&](void (Input::*event)(int, Vec2), float share) {
            int id = 0;
            for (const auto& [from, to] : fingers) (GetInput().*event)(id++, glm::mix(from, to, share));
            RunFrames();
        };
        push(&Input::PushPointerDown, 0);
        for (int step = 1; step <= kSteps; ++step) push(&Input::PushPointerMove, static_cast<float>(step) / kSteps);
        RunSeconds(restSeconds);
        push(&Input::PushPointerUp, 1);
    }

    // The fingers start 20 pixels apart. A factor of 4 ends at 80 pixels, which should cut the
    // camera size to a quarter.
    void Pinch(Vec2 center, float factor) {
        const Vec2 half(10, 0);
        Touch({{center - half, center - half * factor}, {center + half, center + half * factor}});
    }

    Handle<CustomTouchCamera> touch;
    std::vector<Vec2> taps;
    bool showsZoomButton = false;
};

TEST_F(TouchCamera, OnlyAShortTouchThatStaysPutIsATap) {
    const Vec2 aimedAt = WorldAt(kMiddle);
    Touch({{kMiddle, kMiddle + Vec2(4, -3)}});
    // The finger drifts 5 pixels, about 0.09 units at full view, so a tap reported that far from
    // the aimed point would fail.
    EXPECT_THAT(taps, testing::ElementsAre(IsNear(aimedAt)));

    int longTaps = 0;
    touch->onLongTap.Add(*touch, [&](Vec2) { ++longTaps; });
    Touch({{kMiddle, kMiddle}}, 1);
    EXPECT_GT(longTaps, 0);
    Touch({{kMiddle, kMiddle + Vec2(60, 0)}});
    Pinch(kMiddle, 1);
    touch->SetEnabled(false);
    Touch({{kMiddle, kMiddle}});
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(TouchCamera, ZoomsAboutTheFingersAndTheCursorWithinItsLimits) {
    const Vec2 spot(200, 520);
    const Vec2 world = WorldAt(spot);
    const float largest = size();
    EXPECT_FLOAT_EQ(largest, 5 * 1170 / 540.0f);

    Pinch(spot, 4);
    EXPECT_NEAR(size(), largest / 4, 0.01);
    EXPECT_THAT(WorldAt(spot), IsNear(world));
    EXPECT_TRUE(showsZoomButton);

    Pinch(spot, 10);
    // After the first pinch by 4, this one asks for a fortieth of the full size. The camera may
    // pass the limit of a tenth for a moment, but has to be back on it a second later.
    EXPECT_LT(size(), largest / 10);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(size(), largest / 10);

    GetInput().PushWheel(spot, {0, -2});
    RunSeconds(1);
    EXPECT_NEAR(size(), largest / 10 * 1.25 * 1.25, 0.01);
    EXPECT_THAT(WorldAt(spot), IsNear(world));

    GetInput().PushWheel(spot, {0, -50});
    RunSeconds(2);
    EXPECT_FLOAT_EQ(size(), largest);
    EXPECT_THAT(position(), IsNear(Vec2(0, 0)));
    EXPECT_FALSE(showsZoomButton);
}

TEST_F(TouchCamera, AFlingGlidesOnAndComesToRestButADragThatStoppedDoesNot) {
    // Zooming in first makes room to pan, because at full view the camera springs back to the
    // centre.
    Pinch(kMiddle, 8);
    // The finger rests for 0.3 seconds before it lifts, so no speed is left to glide on. The
    // second drag lifts without a rest and must travel further by itself.
    Touch({{kMiddle, kMiddle + Vec2(100, 0)}}, 0.3);
    const Vec2 dropped = position();
    EXPECT_LT(dropped.x, -0.1);
    RunSeconds(1);
    EXPECT_EQ(position(), dropped);

    Touch({{kMiddle, kMiddle + Vec2(0, 150)}});
    const Vec2 flung = position();
    RunSeconds(2);
    EXPECT_LT(position().y, flung.y - 0.2);

    // Coming to rest means more than slowing down: for a whole second nothing may mark the world
    // as changed.
    const auto changes = Changes::world;
    RunSeconds(1);
    EXPECT_EQ(Changes::world, changes);
}

TEST_F(TouchCamera, SpringsBackFromItsPanLimits) {
    GetInput().PushPointerDown(0, {20, 585});
    // Events are pushed by hand here because Touch would lift the finger before the position could
    // be read. The finger covers 510 pixels, about 9.4 units, yet the camera stands at -4.25 while
    // it is held.
    GetInput().PushPointerMove(0, {530, 585});
    RunFrames(3);
    EXPECT_FLOAT_EQ(position().x, -5.5 + 5 * 0.25);
    GetInput().PushPointerUp(0, {530, 585});
    RunSeconds(2);
    EXPECT_EQ(position(), Vec2(0, 0));
}

TEST_F(TouchCamera, ThePipetteStopsPanningButNotZooming) {
    touch->pipetteManager = touch->object().Add<PipetteManager>();
    touch->pipetteManager->SetPipetteState(true);
    // Without this zoom the last check would prove nothing, since a drag at full view ends at the
    // centre anyway.
    Pinch(kMiddle, 4);
    EXPECT_TRUE(showsZoomButton);
    const Vec2 before = position();
    Touch({{kMiddle, kMiddle + Vec2(150, 0)}});
    RunSeconds(1);
    EXPECT_EQ(position(), before);
}

TEST_F(TouchCamera, FocusesOnASpotAndZoomsOutAgain) {
    float smallestLabel = 0;
    touch->updateZoomAction.Add(*touch, [&](float value) { smallestLabel = value; });
    touch->object().Get<CustomFocusTool>()->FocusOnPosition({2, 3, 0});
    RunSeconds(1);
    EXPECT_THAT(position(), IsNear(Vec2(2, 3)));
    EXPECT_FLOAT_EQ(smallestLabel, 0.001f);
    EXPECT_TRUE(showsZoomButton);

    auto& toggle = touch->object().Add<Common::CameraToggle>();
    toggle.touchCamera = touch;
    toggle.OnClick();
    const double start = GameTime();
    toggle.OnClick();
    ASSERT_TRUE(RunUntil([&] { return !showsZoomButton; }));
    // The zoom out has a fixed speed of 7 zoom units a second, timed from the second click.
    EXPECT_NEAR(GameTime() - start, (touch->maxZoom - touch->minZoom) / 7, 0.05);
    // Compared as a Vec3, because position() drops the depth, which must stay at -30.
    EXPECT_EQ(touch->object().position(), Vec3(0, 0, -30));
    EXPECT_FLOAT_EQ(smallestLabel, 0.33f);
    EXPECT_FALSE(touch->IsEnabled());
}

}  // namespace
}  // namespace Tessarune::Coloring
