/*
 * Plays the free-mode palette as a player would and compares three things: pixels read from the
 * screen, the palette's own lists and the fill that the coloring manager holds. Each story enters
 * the coloring scene through StartColoring, sends taps, drags or wheel turns, and rests where
 * something may still be moving. ExpectPage ties strip, carousel and fill together, so a paging
 * story names just a type and a page. The parameterised stories at the end repeat the layout check
 * on four devices.
 */
#include <set>

#include "coloring/ColoringFreeModeManager.h"
#include "coloring/GeneralColoringManager.h"
#include "coloring/palettes/FreeModePalette.h"
#include "core/GameManager.h"
#include "engine/image/Png.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/Slider.h"
#include "support/Player.h"

namespace Tessarune::Coloring {
namespace {

MATCHER_P2(IsNear, expected, tolerance, "") {
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance;
}

// Averages the square from middle - reach up to, but not including, middle + reach: a reach of 12
// covers 24 x 24 = 576 pixels, which is the divisor below. Reach must be above zero, and integer
// division drops the remainder.
Color32 MeanColor(const Image& image, glm::ivec2 middle, int reach) {
    glm::ivec3 sum(0);
    for (int y = -reach; y < reach; ++y) {
        for (int x = -reach; x < reach; ++x) {
            const Color32 pixel = image.GetPixel(middle.x + x, middle.y + y);
            sum += glm::ivec3(pixel.r, pixel.g, pixel.b);
        }
    }
    const glm::u8vec3 mean = sum / (4 * reach * reach);
    return {mean.r, mean.g, mean.b};
}

class PaletteStory : public PlayerStory {
protected:
    /// Two places well inside different regions of the tulip, on a phone.
    static constexpr Vec2 kPetal{270, 800};
    static constexpr Vec2 kSky{90, 860};

    void StartColoring() {
        player.options.settings.MergeText(R"({"open":"11/tulip_color"})");
        player.StartGame();
        player.WaitForScene("ColoringScene");
        Rest();
    }

    void Rest() { player.RunSeconds(1.5); }
    void TapAndRest(std::string_view path) {
        player.Tap(path);
        Rest();
    }
    // Returns what the screen shows at the point afterwards, which is the fill colour while the
    // fill tool is on. With the pipette on, the same tap picks a colour and leaves the picture
    // alone, so several stories call this just to pick and rest.
    Color32 Fill(Vec2 point) {
        player.TapAt(point);
        Rest();
        return player.ColorAt(point);
    }
    // The path is centred on the target: -300 starts 150 pixels right of its middle and ends 150
    // pixels left of it. A negative distance leads to later pages, a positive one to earlier
    // pages.
    void Swipe(std::string_view path, float pixels, double holdSeconds = 0) {
        const Vec2 middle = player.CenterOf(path);
        player.Drag(middle - Vec2(pixels / 2, 0), middle + Vec2(pixels / 2, 0), 0.2, holdSeconds);
    }

    static FreeModePalette& Palette() { return *GetStage().FindActive<FreeModePalette>(); }
    // Refers to the live data. To compare before with after, store the result as a GradientColor,
    // as the cancelling story does.
    static const GradientColor& CurrentFill() {
        return GeneralColoringManager::Instance->coloringFreeMode->Data->CurrentGradient;
    }
    static GradientColor FillOf(PaletteType type, int page, int color = 0) {
        return Palette().palettes.OfType(type)[page].colors[color];
    }

    /// Once all has come to rest, the strip, the carousel and the current fill agree on this page.
    void ExpectPage(PaletteType type, int page) {
        SCOPED_TRACE(fmt::format("{} page {}", ToString(type), page));
        Rest();
        const std::string ribbon = fmt::format("{}Strip/Ribbon {}", ToString(type), page);
        // A strip whose ribbons all fit stands still in the middle; a ring brings the current ribbon there.
        float middle = player.CenterOf(ribbon).x;
        // Without a loop, the middle to test is that of the whole row, whichever ribbon is
        // current. If the first ribbon starts at x = 100 and the last ends at 440, that is (100 +
        // 440) / 2 = 270, the centre of a screen 540 wide.
        if (player.WaitFor(fmt::format("{}Strip", ToString(type))).Get<PagedView>()->ends != PagedView::Ends::Loop) {
            const auto pages = Palette().palettes.OfType(type).size();
            const Rect first = player.WaitFor(fmt::format("{}Strip/Ribbon 0", ToString(type))).rect().ScreenBounds();
            const Rect last =
                player.WaitFor(fmt::format("{}Strip/Ribbon {}", ToString(type), pages - 1)).rect().ScreenBounds();
            middle = (first.x + last.max().x) / 2;
        }
        EXPECT_NEAR(middle, GetScreen().bounds().center().x, 1);
        EXPECT_EQ(player.WaitFor(ribbon).GetInChildren<Label>()->color().a, 1);
        EXPECT_NEAR(player.WaitFor(fmt::format("{}/Page {}", ToString(type), page)).rect().ScreenBounds().x, 0, 1);
        // Arriving on a page also selects its first swatch, so this holds even after a story has
        // chosen another one, such as swatch 5 before the tap on ribbon 2.
        EXPECT_EQ(CurrentFill(), FillOf(type, page));
    }
};

TEST_F(PaletteStory, SolidGradientAndTextureFillsReachThePicture) {
    StartColoring();
    EXPECT_EQ(Fill(kPetal), FillOf(PaletteType::Basic, 0).firstColor);

    // Sampled before the tap, because the chosen swatch carries a dot over its middle, the very
    // pixel read here.
    const Color32 swatch = player.ColorAt(player.CenterOf("Palette/Basic/11"));
    player.Tap("Palette/Basic/11");
    EXPECT_EQ(Fill(kPetal), swatch);

    TapAndRest("GradientTab");
    player.Tap("Palette/Gradient/16");
    // Screen y grows upward, so the point 15 below kPetal has the smaller y and lies nearer the
    // coral end. Its red must exceed the upper point's by more than 5, which a flat or upside-down
    // fill can't give.
    Fill(kPetal);
    // That gradient runs from indigo down to coral.
    EXPECT_GT(player.ColorAt(kPetal - Vec2(0, 15)).r, player.ColorAt(kPetal + Vec2(0, 15)).r + 5);

    TapAndRest("TextureTab");
    player.Tap("Palette/Texture/3");
    Fill(kPetal);
    // Counts the different green values along 20 neighbouring pixels. A flat fill would give one.
    std::set<int> shades;
    const Image screen = player.Look();
    for (int x = -10; x < 10; ++x) shades.insert(screen.GetPixel(static_cast<int>(kPetal.x) + x, kPetal.y).g);
    EXPECT_GT(shades.size(), 10);

    TapAndRest("MyColorsTab");
    EXPECT_EQ(player.ColorAt(player.CenterOf("Palette/MyColors/1")), swatch);
    player.Tap("Palette/MyColors/1");
    EXPECT_EQ(Fill(kSky), swatch);
}

TEST_F(PaletteStory, TheStripFollowsThePagesRoundAndRound) {
    StartColoring();
    const int last = static_cast<int>(Palette().palettes.basePalettes.size()) - 1;
    // From page 0 the steps lead to 1, back to 0, round the end to the last page and forward to 0
    // again. The swipe of 400 pixels is there to show that a long one still turns a single page.
    for (const auto& [pixels, page] : {std::pair(-150.0f, 1), {400, 0}, {150, last}, {-150, 0}}) {
        Swipe("Palette/Pages", pixels);
        ExpectPage(PaletteType::Basic, page);
    }

    // These swipes follow each other without a rest, and each must still count: 0 to 3.
    for (int i = 0; i < 3; ++i) Swipe("Palette/Pages", -300);
    ExpectPage(PaletteType::Basic, 3);
    player.TurnWheel(player.CenterOf("Palette/Pages"), -1);
    ExpectPage(PaletteType::Basic, 4);

    TapAndRest("TextureTab");
    for (const auto& [pixels, page] : {std::pair(150.0f, 1), {150, 0}, {-150, 1}, {-150, 0}}) {
        Swipe("Palette/Pages", pixels);
        ExpectPage(PaletteType::Texture, page);
    }
}

TEST_F(PaletteStory, ThePagesFollowTheStripRoundAndRound) {
    StartColoring();
    const int last = static_cast<int>(Palette().palettes.basePalettes.size()) - 1;
    player.Tap("Palette/Basic/5");
    player.Tap("BasicStrip/Ribbon 2");
    ExpectPage(PaletteType::Basic, 2);

    // Unlike the carousel, the strip travels as far as it is dragged: 175 pixels take it back
    // three ribbons, from 2 through 1 and 0 to the last, while the 60 pixels further down move it
    // by one.
    Swipe("Palette/Strips", 175, 0.3);
    ExpectPage(PaletteType::Basic, last);
    player.Tap("BasicStrip/Ribbon 1");
    ExpectPage(PaletteType::Basic, 1);
    Swipe("Palette/Strips", -60, 0.3);
    ExpectPage(PaletteType::Basic, 2);

    player.Tap("Palette/Basic/5");
    player.TurnWheel(player.CenterOf("Palette/Strips"), 1);
    ExpectPage(PaletteType::Basic, 1);
}

TEST_F(PaletteStory, ThePageIsBackAfterARestart) {
    StartColoring();
    TapAndRest("ArtTab");
    TapAndRest("ArtStrip/Ribbon 2");
    // My Colors is the last tab opened, yet the restart must come back to Art page 2.
    TapAndRest("MyColorsTab");

    StartColoring();
    ExpectPage(PaletteType::Art, 2);
    EXPECT_EQ(Fill(kPetal), FillOf(PaletteType::Art, 2).firstColor);
}

TEST_F(PaletteStory, ThePipettePicksFromThePictureAndFillsNothing) {
    StartColoring();
    const Color32 petal = Fill(kPetal);
    player.Tap("Palette/Basic/9");

    TapAndRest("Palette/Pipette");
    player.Screenshot("pipette-waiting");
    // Raw pointer events keep the finger down while the loupe is checked. The frames between them
    // let the game handle the press before the move arrives. The press starts on the sky, so the
    // white sky below proves that neither press nor release filled it.
    GetInput().PushPointerDown(0, kSky);
    player.RunFrames(2);
    GetInput().PushPointerMove(0, kPetal);
    player.RunFrames(2);
    EXPECT_EQ(player.ColorAt(player.CenterOf("Loupe")), petal);
    player.Screenshot("pipette-picking");
    GetInput().PushPointerUp(0, kPetal);
    Rest();

    EXPECT_FALSE(player.Sees("Loupe"));
    EXPECT_EQ(player.ColorAt(kSky), kWhite);
    EXPECT_TRUE(player.Sees("Palette/MyColors/0"));
    EXPECT_EQ(Fill(kSky), petal);

    // A tap picks just as a drag does.
    TapAndRest("BasicTab");
    player.Tap("Palette/Basic/9");
    player.Tap("Palette/Pipette");
    // The sky already has the petal's colour, so this tap picks it. Had it filled instead, swatch
    // 9 would show here.
    EXPECT_EQ(Fill(kSky), petal);
    EXPECT_EQ(CurrentFill(), GradientColor(petal));
}

TEST_F(PaletteStory, ThePipetteIsCancelledFromThePanelAndClampedToTheScreen) {
    StartColoring();
    const GradientColor before = CurrentFill();
    player.Tap("Palette/Pipette");
    // The press lands on the panel, which cancels the pipette even though the drag ends on the
    // picture.
    player.Drag(player.CenterOf("Palette/Pipette"), kPetal);
    Rest();
    EXPECT_FALSE(player.Sees("Loupe"));
    EXPECT_EQ(CurrentFill(), before);
    EXPECT_EQ(Palette().CurrentTool, FreeModePalette::ToolType::Fill);

    const Color32 edge = player.ColorAt({0, kSky.y});
    player.Tap("Palette/Pipette");
    // The drag ends 300 pixels off the left side, so the pick must use the pixel at x = 0 that was
    // sampled above.
    player.Drag(kSky, {-300, kSky.y});
    EXPECT_EQ(CurrentFill(), GradientColor(edge));
}

TEST_F(PaletteStory, ThePipetteSurvivesATapOnItsLastPickAndFollowsAZoom) {
    StartColoring();
    const Color32 petal = Fill(kPetal);
    player.Tap("Palette/Pipette");
    Fill(kSky);
    player.Tap("Palette/Pipette");
    player.Tap("Palette/MyColors/0");

    const Vec2 besidePetal = kPetal + Vec2(70, 0);
    // Before the zoom this point must show something other than the petal. Zooming in around
    // kPetal spreads the petal over it, so picking the petal's colour there proves that the
    // pipette reads the zoomed picture and not an earlier one.
    ASSERT_NE(player.ColorAt(besidePetal), petal);
    player.Tap("Palette/Pipette");
    player.TurnWheel(kPetal, 10);
    Rest();
    player.TapAt(besidePetal);
    EXPECT_EQ(CurrentFill(), GradientColor(petal));
}

TEST_F(PaletteStory, StartingOverKeepsThePickedColorThatHasTheDot) {
    StartColoring();
    Fill(kPetal);
    player.Tap("Palette/Pipette");
    Fill(kSky);
    player.Tap("Palette/MyColors/1");
    player.Tap("Palette/MyColors/0");
    GeneralColoringManager::Instance->coloringFreeMode->Refresh();
    EXPECT_EQ(CurrentFill(), GradientColor(kWhite));
}

TEST_F(PaletteStory, TextureSwatchesShowTheirOwnPreviewsInFewDrawCalls) {
    StartColoring();
    TapAndRest("TextureTab");
    const Image screen = player.Look();
    EXPECT_LE(GetRenderer().drawCount(), 25);

    // The first swatch has the dot over its middle.
    for (const int swatch : {1, 8, 16}) {
        const Path file = AssetPath("textures") / PreviewAssetOf(FillOf(PaletteType::Texture, 0, swatch).textureName);
        const Image preview = Png::Decode(Files::Read(file)).value();
        const Vec2 middle = player.CenterOf(fmt::format("Palette/Texture/{}", swatch));
        // Swatch and file differ in scale, so averages are compared: 24 x 24 screen pixels against
        // 46 x 46 in the file. Half the width serves as both coordinates of the centre, which
        // takes the preview to be square.
        EXPECT_THAT(MeanColor(screen, middle, 12), IsNear(MeanColor(preview, Vec2(preview.width / 2), 23), 8));
    }
}

TEST_F(PaletteStory, TheWheelMixesAColorForMyColors) {
    StartColoring();
    TapAndRest("WheelButton");
    const Rect wheel = player.WaitFor("ColorWheel/Wheel").rect().ScreenBounds();
    const auto result = [&] { return player.ColorAt(player.CenterOf("ColorWheel/Result")); };
    EXPECT_EQ(result(), (Color32{255, 0, 0}));

    const Vec2 spot = wheel.center() + Vec2(-40, 90);
    const Color32 shown = player.ColorAt(spot);
    player.TapAt(spot);
    EXPECT_THAT(result(), IsNear(shown, 3));
    player.TapAt(wheel.center());
    EXPECT_EQ(result(), kWhite);
    // The drag ends 0.7 widths from the centre, beyond the rim at 0.5. The knob must stop at the
    // rim, at the wheel's left edge, where the hue is cyan.
    player.Drag(wheel.center(), wheel.center() - Vec2(wheel.width * 0.7f, 0));
    EXPECT_EQ(result(), (Color32{0, 255, 255}));
    EXPECT_NEAR(player.CenterOf("Wheel/Knob").x, wheel.x, 1);

    // A tap on a slider's middle sets it to one half. For cyan the larger channels become 0.5 *
    // 255, about 128, and red becomes 0.5 * (1 - 0.5) * 255, about 64.
    player.Tap("Saturation/Slider");
    player.Tap("Brightness/Slider");
    const Color32 mixed = result();
    EXPECT_THAT(mixed, IsNear(Color32{64, 128, 128}, 1));
    TapAndRest("ColorWheel/Add");
    EXPECT_EQ(Fill(kPetal), mixed);

    TapAndRest("WheelButton");
    EXPECT_EQ(result(), mixed);
    player.PressBack();
    EXPECT_FALSE(player.Sees("ColorWheel"));
}

TEST_F(PaletteStory, TheWheelTakesAPickedColorAsItIs) {
    StartColoring();
    const auto result = [&] { return player.ColorAt(player.CenterOf("ColorWheel/Result")); };
    const auto sliderValue = [&](std::string_view name) {
        return player.WaitFor(fmt::format("{}/Slider", name)).Get<Slider>()->value();
    };
    const Color32 petal = Fill(kPetal);
    player.Tap("Palette/Pipette");
    Fill(kPetal);
    TapAndRest("WheelButton");
    EXPECT_EQ(result(), petal);

    // Sliders moved away from the full end must not turn the picked colour into another.
    for (const Color32 picked : {Color32{255, 111, 60}, Color32{40, 90, 70}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", picked.r, picked.g, picked.b));
        player.Tap("Saturation/Slider");
        player.Tap("Brightness/Slider");
        player.PressBack();
        Rest();
        // Setting the fill directly puts a colour into the picture that needs no swatch of its
        // own, ready for the pipette.
        GeneralColoringManager::Instance->coloringFreeMode->Data->CurrentGradient = GradientColor(picked);
        ASSERT_EQ(Fill(kPetal), picked);
        player.Tap("Palette/Pipette");
        Fill(kPetal);

        TapAndRest("WheelButton");
        player.Screenshot(fmt::format("wheel-picked-{}-{}-{}", picked.r, picked.g, picked.b));
        EXPECT_EQ(result(), picked);
        // For 40, 90, 70 the brightness is 90 / 255, about 0.353, and the saturation (90 - 40) /
        // 90, about 0.556. Both sliders stood at one half before, so they have to move to these
        // values.
        const Vec3 hsv = Color(picked).ToHsv();
        EXPECT_FLOAT_EQ(sliderValue("Saturation"), hsv.y);
        EXPECT_FLOAT_EQ(sliderValue("Brightness"), hsv.z);
        TapAndRest("ColorWheel/Add");
        EXPECT_EQ(Fill(kSky), picked);
        // The next round begins by tapping the sliders, so the wheel has to be open again.
        TapAndRest("WheelButton");
    }
}

struct Look {
    const char* name;
    const char* language;
    Screen screen;
    float bannerPixels;
};

class PaletteLookStory : public PaletteStory, public testing::WithParamInterface<Look> {};

TEST_P(PaletteLookStory, EveryTabFitsAndKeepsClearOfTheBanner) {
    const Look& look = GetParam();
    player.options.language = look.language;
    player.options.screen = look.screen;
    StartColoring();
    // The configuration belongs to the running game, so the banner can be set only after the
    // start.
    GameManager::Instance->config.SetBannerSize(look.bannerPixels);

    for (const std::string type : {"Basic", "Gradient", "Art", "Texture", "MyColors"}) {
        TapAndRest(type + "Tab");
        player.TapAt(GetScreen().size() * Vec2(0.5f, 0.68f));
        Rest();
        player.Screenshot(fmt::format("palette-{}-{}", look.name, type));
        const Rect lowerRow = player.WaitFor("Palette/" + type + "/Bottom").rect().ScreenBounds();
        EXPECT_GT(lowerRow.y, look.screen.bottomInset + look.bannerPixels);
    }
    TapAndRest("WheelButton");
    player.Screenshot(fmt::format("palette-{}-wheel", look.name));
}

INSTANTIATE_TEST_SUITE_P(Devices, PaletteLookStory,
                         testing::Values(Look{"phone", "en", kPhone, 0}, Look{"notch", "pt", {540, 1170, 48, 28}, 75},
                                         Look{"slim", "ru", kSlimTablet, 0}, Look{"wide", "es", kWideTablet, 60}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Tessarune::Coloring
