/*
 * Plays through the debug panel of the colouring scene, which a setting turns on and a tab slides
 * in and out from the left edge. The stories compare the panel's bounds with the screen and its
 * labels with the regions filled. They also check that the panel leaves the camera alone and costs
 * no redrawing while hidden. Most run once for each Look, and the settings have to be merged
 * before the picture is opened.
 */
#include "coloring/ColoringFreeModeManager.h"
#include "coloring/GeneralColoringManager.h"
#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/ui/DebugButton.h"
#include "coloring/ui/DebugStats.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "support/Player.h"

namespace Tessarune {
namespace {

using namespace Coloring;

// The name becomes part of the test's name and of the screenshots' names, so it must be unique and
// made of letters, digits or underscores.
struct Look {
    const char* name;
    Screen screen;
    const char* language;
};

class DebugPanelStory : public PlayerStory, public testing::WithParamInterface<Look> {
protected:
    /// Found whether or not it is in sight.
    static Rect PanelBounds() { return GetStage().FindActive<DebugButton>()->debugPanel->ScreenBounds(); }

    /// The roomiest regions that a finger reaches as things lie now.
    std::vector<int> RegionsBesideThePanel(std::size_t count) {
        // PointOfRegion throws when it finds no point to touch, and that region is skipped. Only
        // the 12 largest are tried, so the result can be shorter than count and the caller has to
        // check its size.
        std::vector<int> reachable;
        for (const int region : player.LargestRegions(12)) {
            try {
                player.PointOfRegion(region);
            } catch (const std::runtime_error&) {
                continue;
            }
            reachable.push_back(region);
            if (reachable.size() == count) break;
        }
        return reachable;
    }
};

// A plain TEST_F on a parameterised fixture: it runs once, and GetParam must not be called in it.
TEST_F(DebugPanelStory, IsNotThereUnlessASettingAsksForIt) {
    player.OpenPicture("fox_color");
    EXPECT_FALSE(player.Sees("Debug"));
}

// The tab hangs below the top bar and floats over the picture: the picture is framed as if it were not there.
TEST_P(DebugPanelStory, LeavesThePicturesFrameAsItIs) {
    player.options.screen = GetParam().screen;
    std::vector<std::pair<float, Vec3>> frames;
    for (const char* shown : {"false", "true"}) {
        player.options.settings.MergeText(fmt::format(R"({{"game": {{"showDebugPanel": {}}}}})", shown));
        player.StartGame();
        player.OpenPicture("fox_color");
        const Camera& camera = GeneralColoringManager::Instance->touchCamera->camera();
        frames.emplace_back(camera.orthographicSize(), camera.object().localPosition());
    }
    // Without this check, two equal frames could simply mean that the panel was missing from the
    // second run as well.
    ASSERT_TRUE(player.Sees("Debug/Tab"));
    EXPECT_NEAR(frames[1].first, frames[0].first, 1e-4f);
    EXPECT_LT(glm::distance(frames[1].second, frames[0].second), 1e-4f);
}

TEST_P(DebugPanelStory, SlidesOutWithTheFramesAndThePicturesProgressAndAwayAgain) {
    const Look& look = GetParam();
    player.options.screen = look.screen;
    player.options.language = look.language;
    player.options.settings.MergeText(R"({"game": {"showDebugPanel": true}})");
    player.OpenPicture("fox_color");
    const int colourable = GeneralColoringManager::Instance->coloringFreeMode->Data->activeLayersCount();
    EXPECT_LE(PanelBounds().max().x, 0) << "it starts out of sight";
    player.Screenshot(fmt::format("debug-{}-closed", look.name));

    player.Tap("Debug/Tab");
    player.RunSeconds(1);
    EXPECT_NEAR(PanelBounds().x, 0, 0.5f);
    EXPECT_LE(PanelBounds().max().y, look.screen.safeArea().max().y);
    EXPECT_EQ(player.TextOf("RegionsFilled/Value"), fmt::format("0 / {}", colourable));
    EXPECT_EQ(player.TextOf("Progress/Value"), "0");

    // Chosen while the panel is out, so neither region lies under it. The second is kept for the
    // tap made after the panel has gone.
    const std::vector<int> regions = RegionsBesideThePanel(2);
    ASSERT_EQ(regions.size(), 2u);
    player.TapRegion(regions[0]);
    EXPECT_EQ(player.TextOf("FrameTime/Value"), "16.7");
    EXPECT_GT(std::stoi(player.TextOf("DrawCalls/Value")), 0);
    EXPECT_EQ(player.TextOf("RegionsFilled/Value"), fmt::format("1 / {}", colourable));
    EXPECT_EQ(player.TextOf("Progress/Value"), "1");
    player.Screenshot(fmt::format("debug-{}-open", look.name));

    // Out of sight it writes nothing, and so draws nothing; coming out, it is up to date at once.
    player.Tap("Debug/Tab");
    player.RunSeconds(1);
    EXPECT_LE(PanelBounds().max().x, 0);
    player.TapRegion(regions[1]);
    // Gives the fill time to finish drawing, so that any later change of the screen's version
    // would come from something else, such as the hidden panel.
    player.RunSeconds(3);
    const auto version = GetRenderer().ScreenVersion();
    player.RunSeconds(3);
    EXPECT_EQ(GetRenderer().ScreenVersion(), version);
    // Read from the label itself, as it is out of sight. It still says 1 although two regions are
    // filled.
    const Label& regionsFilled = *GetStage().FindActive<DebugStats>()->regionsFilled;
    EXPECT_EQ(regionsFilled.text(), fmt::format("1 / {}", colourable));
    player.Tap("Debug/Tab");
    // Stops as soon as the label's right edge enters the screen, so the text must already say 2
    // then, not only once the panel is fully out.
    ASSERT_TRUE(player.RunUntil([&] { return regionsFilled.rect().ScreenBounds().max().x > 0; }, 1));
    EXPECT_EQ(regionsFilled.text(), fmt::format("2 / {}", colourable));
}

INSTANTIATE_TEST_SUITE_P(Devices, DebugPanelStory,
                         testing::Values(Look{"phone", kPhone, "en"}, Look{"slim", kSlimTablet, "ru"},
                                         Look{"wide", kWideTablet, "es"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Tessarune
