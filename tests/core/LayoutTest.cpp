/*
 * Checks the helpers that fit rectangles and canvases to notches, system bars, banners and
 * tablets, and two small label helpers. StartOn restarts the game on a chosen screen and makes a
 * fresh canvas. AddHelper puts a component on an inactive object, so that a test can set its
 * fields first, and EdgesOf then activates it and reads the edges. Insets and banner heights are
 * given in pixels, while the edges are in canvas units, which are twice as many on the notched
 * phone.
 */
#include "core/layout/DeviceCanvasScaler.h"
#include "core/layout/HorizontalAlign.h"
#include "core/layout/LoadingDots.h"
#include "core/layout/RectOffsetUtility.h"
#include "core/layout/SafeAreaOffsets.h"
#include "core/layout/TabletLayout.h"
#include "scenes/Widgets.h"
#include "support/RootObjectTest.h"

namespace Tessarune {
namespace {

using namespace Utils;

/// Half a pixel to the canvas unit.
constexpr Screen kNotchedPhone{720, 1600, 40, 10};
constexpr Screen kSlim{600, 960};
constexpr Screen kWide{768, 1024};

class Layout : public RootObjectTest {
protected:
    Handle<Canvas> canvas;

    void StartOn(Screen screen) {
        // The screen has to be chosen before the game starts.
        options.screen = screen;
        StartGame();
        canvas = NewObject().Add<Canvas>();
    }

    /// On an inactive object that fills the canvas.
    template <class T>
    T& AddHelper() {
        return canvas->object().AddChild("Helper", false).Add<T>();
    }

    /// Starts the helper, and gives how far its bottom and top edges are then raised.
    Vec2 EdgesOf(Component& helper) {
        helper.object().SetActive(true);
        RunFrames(1);
        return {helper.rect().offsetMin().y, helper.rect().offsetMax().y};
    }
};

TEST_F(Layout, RectanglesMakeRoomForTheInsetsAndFollowTheBanner) {
    // The notch is 80 units, the system bar 20 and the banner in the end 240.
    const std::pair<OffsetType, Vec2> cases[] = {
        {OffsetType::Move, {180, 180}}, {OffsetType::Compress, {260, -80}}, {OffsetType::Stretch, {-80, 260}}};
    StartOn(kNotchedPhone);
    for (const auto& [type, edges] : cases) {
        auto& helper = AddHelper<RectOffsetUtility>();
        helper.type = type;
        helper.canvas = canvas;
        helper.topSafeArea = helper.bottomSafeArea = helper.bannerAd = true;
        // Starting the helper before the banner sizes arrive tests that it follows later changes.
        EdgesOf(helper);
        // The drop from 150 to 120 counts, but the step to 121 must not: it would raise the edge
        // to 262 instead of 260.
        for (const float height : {150.0f, 120.0f, 121.0f}) game().config.SetBannerSize(height);
        EXPECT_EQ(EdgesOf(helper), edges);
    }
    // The banner height is remembered after a restart, so the layout can reserve the room at once.
    StartOn(kNotchedPhone);
    EXPECT_EQ(game().config.CurrentOffset(), 120);
}

TEST_F(Layout, ANegativeShareOfTheTopInsetReachesUpIntoTheNotch) {
    StartOn(kNotchedPhone);
    auto& helper = AddHelper<RectOffsetUtility>();
    helper.type = OffsetType::Compress;
    helper.canvas = canvas;
    helper.topSafeArea = true;
    // The share scales the 80 units of the notch, and its sign turns the direction round, so the
    // top edge goes up by 80 instead of down.
    helper.androidCoefficient = -1;
    EXPECT_EQ(EdgesOf(helper), Vec2(0, 80));
}

TEST_F(Layout, TheSimpleNotchOffsetDependsOnThePivot) {
    // In the middle, the top edge alone comes down. With the pivot at the top the whole rectangle
    // moves down, and with it at the bottom nothing changes.
    const std::pair<float, Vec2> cases[] = {{0.5f, {0, -50}}, {1, {-50, -50}}, {0, {0, 0}}};
    StartOn(kNotchedPhone);
    for (const auto& [pivot, edges] : cases) {
        auto& helper = AddHelper<Common::SimpleNotchOffset>();
        helper.canvas = canvas->rect();
        helper.rect().SetPivot({0.5f, pivot});
        EXPECT_EQ(EdgesOf(helper), edges) << pivot;
    }
}

TEST_F(Layout, TabletChangesApplyOnlyToTheirClassAndKeepUnsetValues) {
    for (const Screen& screen : {kNotchedPhone, kSlim, kWide}) {
        StartOn(screen);
        auto& any = AddHelper<TabletUtils>();
        auto& wide = AddHelper<TabletRectOffset>();
        wide.useIn = TabletRectOffset::UseType::OnlyWideTablet;
        for (TabletLayout* helper : std::initializer_list<TabletLayout*>{&any, &wide}) {
            // The bottom edge is given a value that the helpers are not told to change, so it must
            // still be 7 afterwards.
            helper->rect().Fill({.bottom = 7});
            helper->isCompressStretch = true;
            helper->newOffsetTop = 30;
        }
        // The first helper acts on both tablets, the slim and the wide one, and the second on the
        // wide one alone.
        EXPECT_EQ(EdgesOf(any), Vec2(7, screen.width == kNotchedPhone.width ? 0 : -30));
        EXPECT_EQ(EdgesOf(wide), Vec2(7, screen.width == kWide.width ? -30 : 0));
    }
}

// The builder alone chooses how a canvas scales; the scaler measures it and changes nothing.
TEST_F(Layout, TheBuiltCanvasFitsAPhonesWidthAndATabletsHeightAndTheScalerOnlyMeasuresIt) {
    struct Case {
        Screen screen;
        std::optional<float> match;
        Vec2 size;
    };
    // The sizes follow from a reference of 1440 by 2560. Fitting the phone's width doubles 720 by
    // 1600 to 1440 by 3200. Fitting the wide tablet's height multiplies by 2.5 and gives 1920 by
    // 2560. The last two cases force the opposite choice.
    for (const Case& test : {Case{kNotchedPhone, {}, {1440, 3200}},
                             {kWide, {}, {1920, 2560}},
                             {kWide, 0.0f, {1440, 1920}},
                             {kNotchedPhone, 1.0f, {1152, 2560}}}) {
        StartOn(test.screen);
        // Replaces the plain canvas from StartOn with one from the builder, which sets the
        // scaling.
        canvas = Widgets::AddCanvas(NewObject(), "Canvas", 0);
        if (test.match) canvas->SetMatch(*test.match);
        const auto& scaler = canvas->object().Add<Core::DeviceCanvasScaler>();
        RunFrames(1);
        EXPECT_LT(glm::distance(canvas->rect().size(), test.size), 0.01f) << test.screen.width;
        EXPECT_LT(glm::distance(scaler.GetCanvasSize(), test.size), 0.01f) << test.screen.width;
    }
}

TEST_F(Layout, AnAlignedElementKeepsTheWidthOfItsFirstContent) {
    StartOn(kNotchedPhone);
    auto& helper = AddHelper<Common::HorizontalAlign>();
    helper.parent = canvas->object().Add<LinearLayout>(Axis::Horizontal);
    helper.parent->SetEnabled(false);
    helper.object().Add<LayoutElement>().SetEnabled(false);
    helper.object().Add<SizeFitter>(true, false);
    Label& label = helper.object().Add<Label>().SetText("Short");
    // Measured while the text is still short, because the helper has to hold this width after the
    // text grows.
    const float width = *label.PreferredSize(0);

    helper.object().SetActive(true);
    // Gives the helper time to take the first width before the text changes.
    RunFrames(3);
    label.SetText("A good deal longer");
    RunFrames(1);
    EXPECT_NEAR(helper.rect().width(), width, 0.01f);
}

TEST_F(Layout, LoadingDotsCountToThreeAndStartOver) {
    SceneObject& object = NewObject();
    const Label& label = object.Add<Label>();
    object.Add<LoadingDots>();
    // The first check comes before any frame has run, so one dot must be there from the start.
    // After that each wait of 0.45 seconds may bring exactly one change.
    for (const char* dots : {".", "..", "...", "."}) {
        EXPECT_EQ(label.text(), dots);
        RunSeconds(0.45);
    }
}

}  // namespace
}  // namespace Tessarune
