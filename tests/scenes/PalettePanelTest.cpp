/*
 * Builds the colouring palette panel on a bare scene, drives it by direct calls and button clicks,
 * and checks the chosen fill, the selected swatch and the stored page. A chosen colour travels
 * from a button through the callback given to Init into the mode's CurrentGradient, which
 * CurrentFill reads back. OpenPanel has to run first in a test, because it sets the handles that
 * the other helpers use. Page moves and type switches take time, so the tests run the clock for a
 * second before looking at a result, or for a fraction of one to catch the panel halfway.
 */
#include "scenes/coloring/PalettePanel.h"

#include "coloring/ColoringFreeModeManager.h"
#include "coloring/palettes/FreeModePalette.h"
#include "coloring/palettes/FreeModePaletteButton.h"
#include "coloring/palettes/FreeModeUiManager.h"
#include "coloring/tools/ColorSelectorManager.h"
#include "coloring/tools/PipetteManager.h"
#include "coloring/tools/PipetteTool.h"
#include "core/carousel/HorizontalScrollSnap.h"
#include "core/session/CommonStrings.h"
#include "engine/storage/KeyValueStore.h"
#include "scenes/Widgets.h"
#include "support/EngineTest.h"

namespace Tessarune::Coloring {
namespace {

GradientColor Red(int amount, std::uint8_t alpha = 255) {
    return GradientColor(Color32{static_cast<std::uint8_t>(amount), 0, 0, alpha});
}

/// The real panel over a mode without a picture.
class PalettePanelTest : public EngineTest {
protected:
    void OpenPanel() {
        GetStage().Clear();
        // The object starts inactive so that the managers can be linked and the panel built before
        // anything is switched on; SetActive(true) comes last.
        SceneObject& scene = NewObject(false);
        mode = scene.Add<ColoringFreeModeManager>();
        mode->uiManager = scene.Add<FreeModeUiManager>();
        mode->pipetteManager = scene.Add<PipetteManager>();
        mode->selectorManager = scene.Add<ColorSelectorManager>();
        // An empty list of layers is enough here: the panel needs a place for the current fill,
        // not a picture.
        mode->Data.emplace(std::span<const PictureLayer>());
        Scenes::BuildPalettePanel(Widgets::AddCanvas(scene, "Canvas", 0).object(), *mode);
        scene.SetActive(true);

        palette = mode->uiManager->palette;
        tool = mode->pipetteManager->pipette;
        palette->Init([this](const GradientColor& fill) { mode->Data->CurrentGradient = fill; });
        RunSeconds(1);
        // A failed ASSERT inside a helper leaves the helper alone, and the test that called it
        // carries on.
        ASSERT_TRUE(palette->palettesInitialized());
    }

    const GradientColor& CurrentFill() const { return mode->Data->CurrentGradient; }
    GradientColor FillOf(PaletteType type, int page, int color = 0) const {
        return palette->palettes.OfType(type)[page].colors[color];
    }
    FreeModePaletteButton& MyColor(int index) const { return *palette->myPaletteColorsButtons()[index]; }
    static SceneObject& Page(const Handle<Common::HorizontalScrollSnap>& carousel) {
        return *carousel->CurrentPageObject();
    }
    // Clicks the swatch that begins the lower row of the current page. On a basic page the upper
    // row holds colours 0 to 7, so this one is colour 8.
    static void ClickFirstInLowerRow(const Handle<Common::HorizontalScrollSnap>& carousel) {
        Page(carousel).Find("Bottom")->Child(0).Get<FreeModePaletteButton>()->Click();
    }

    Handle<ColoringFreeModeManager> mode;
    Handle<FreeModePalette> palette;
    Handle<PipetteTool> tool;
};

// A page of 17 colours splits differently by type: 8 above and 9 below for basic, 9 above and 8
// below for texture. My colours has 14 buttons, 7 of them in the upper row.
TEST_F(PalettePanelTest, EveryPageIsFullAndSplitsIntoItsRows) {
    OpenPanel();
    for (const PaletteType type : kAssetPaletteTypes) {
        EXPECT_GE(palette->palettes.OfType(type).size(), type == PaletteType::Texture ? 2 : 6);
        for (const GradientPalette& page : palette->palettes.OfType(type)) EXPECT_EQ(page.colors.size(), 17);
    }
    EXPECT_EQ(Page(palette->basePalettesScrollSnap).Find("Top")->ChildCount(), 8);
    EXPECT_EQ(Page(palette->texturePalettesScrollSnap).Find("Top")->ChildCount(), 9);
    EXPECT_EQ(Page(palette->myColorsPalettesScrollSnap).Find("Top")->ChildCount(), 7);
    EXPECT_NE(palette->GetColorTextureByName("marble"), nullptr);
    EXPECT_EQ(palette->GetColorTextureByName("gone"), nullptr);
}

// Fifteen reds go into fourteen places, so Red(1) drops out and button i shows Red(15 - i), from
// 15 down to 2. The texture fill leaves the list as it was. Red(12, 100) differs from Red(12) in
// alpha alone and counts as a duplicate: nothing moves, but its button, 15 - 12 = 3, is the one
// selected when the palette opens.
TEST_F(PalettePanelTest, MyColorsKeepsTheNewestFourteenDistinctColors) {
    OpenPanel();
    for (int i = 1; i <= 15; ++i) tool->AddColor(Red(i));
    tool->AddColor(FillOf(PaletteType::Texture, 0));
    tool->AddColor(Red(12, 100));

    for (int i = 0; i < 14; ++i) EXPECT_EQ(MyColor(i).color(), Red(15 - i));
    palette->OnMyColorsPaletteClick();
    RunSeconds(1);
    EXPECT_EQ(CurrentFill(), Red(12));
    EXPECT_TRUE(MyColor(3).IsSelected());
}

// Unlike AddColor, this way of adding keeps duplicates: after the second Red(1) both button 0 and
// button 1 show it. Selection therefore has to go by position, not by colour, or both would light
// up.
TEST_F(PalettePanelTest, APickedColorIsAlwaysAddedAndIsTheOnlyOneSelected) {
    OpenPanel();
    tool->AddColorAndSwitchToMyColorsPalette(Red(1), {});
    RunSeconds(1);
    EXPECT_EQ(palette->currentPaletteType(), PaletteType::MyColors);

    // Moves the selection away from button 0 first, so the second pick has to bring it back.
    MyColor(3).Click();
    GradientColor clicked;
    tool->AddColorAndSwitchToMyColorsPalette(Red(1), [&](const GradientColor& fill) { clicked = fill; });
    EXPECT_EQ(CurrentFill(), Red(1));
    EXPECT_EQ(MyColor(1).color(), Red(1));
    for (int i = 0; i < 14; ++i) EXPECT_EQ(MyColor(i).IsSelected(), i == 0);
    MyColor(0).Click();
    EXPECT_EQ(clicked, Red(1));
}

// My colours is open when the choice is saved, yet the stored text names type 2, gradient, and its
// page 2, the last page shown that came from the assets.
TEST_F(PalettePanelTest, TheStoredChoiceNamesTheLastAssetPageEvenFromMyColors) {
    OpenPanel();
    palette->OnGradientPaletteClick();
    RunSeconds(1);
    palette->GoToPalettePage(2);
    palette->OnMyColorsPaletteClick();
    RunSeconds(1);
    palette->SavePaletteData();
    EXPECT_EQ(GetStore().GetString(CommonStrings::SavePaletteDataKey), R"({"paletteType":2,"palettePageId":2})");
}

// The fallback works in steps. A known type with a page outside its range, such as 99 or -1, keeps
// the type and opens page 0. A type number that cannot be used, or text that cannot be read, gives
// the first basic page.
TEST_F(PalettePanelTest, OpensOnTheStoredPageOrFallsBack) {
    struct Case {
        const char* stored;
        PaletteType type;
        int page;
    };
    for (const Case& choice : {Case{R"({"paletteType":3,"palettePageId":5})", PaletteType::Art, 5},
                               Case{R"({"paletteType":4,"palettePageId":99})", PaletteType::Texture, 0},
                               Case{R"({"paletteType":2,"palettePageId":-1})", PaletteType::Gradient, 0},
                               Case{R"({"paletteType":5,"palettePageId":1})", PaletteType::Basic, 0},
                               Case{R"({"paletteType":-7,"palettePageId":1})", PaletteType::Basic, 0},
                               Case{"[3]", PaletteType::Basic, 0}, Case{"{", PaletteType::Basic, 0}}) {
        SCOPED_TRACE(choice.stored);
        // The stored text must be in place before OpenPanel, because the panel takes its first
        // page from it.
        GetStore().SetString(CommonStrings::SavePaletteDataKey, choice.stored);
        OpenPanel();
        EXPECT_EQ(palette->currentPaletteType(), choice.type);
        EXPECT_EQ(palette->GetCurPaletteId(), choice.page);
        EXPECT_EQ(CurrentFill(), FillOf(choice.type, choice.page));
    }
    // Of the seven cases, just "[3]" and "{" are logged as load errors; bad numbers in a
    // well-formed object fall back without this message.
    EXPECT_EQ(log.Matching("Error on load palette saved data!").size(), 2);
}

TEST_F(PalettePanelTest, ANewPageStartsOnItsFirstColorUnlessOneWasTappedAsItArrived) {
    OpenPanel();
    // Leaves the first page on a colour other than its first, so the new page has to set the fill
    // itself.
    ClickFirstInLowerRow(palette->basePalettesScrollSnap);
    palette->NextPalette();
    RunSeconds(1);
    EXPECT_EQ(CurrentFill(), FillOf(PaletteType::Basic, 1));
    EXPECT_EQ(palette->GetCurColor(), CurrentFill());

    palette->NextPalette();
    RunSeconds(0.2);
    // At 0.2 seconds the page is still arriving, but the carousel already reports it as current.
    // The tap picks its colour 8, and the arrival must not put colour 0 back over it.
    ClickFirstInLowerRow(palette->basePalettesScrollSnap);
    RunSeconds(1);
    EXPECT_EQ(CurrentFill(), FillOf(PaletteType::Basic, 2, 8));
}

// The art switch takes over from a page move that has just begun. Once it runs, a second type, the
// pipette and a swatch tap are all ignored, so the panel ends on art page 0 with the fill tool.
TEST_F(PalettePanelTest, NothingDerailsARunningTypeSwitch) {
    OpenPanel();
    palette->NextPalette();
    palette->OnArtPaletteClick();
    RunSeconds(0.1);
    palette->OnTexturePaletteClick();
    palette->OnPipetteButtonClick();
    ClickFirstInLowerRow(palette->basePalettesScrollSnap);
    RunSeconds(1);

    EXPECT_EQ(palette->currentPaletteType(), PaletteType::Art);
    EXPECT_EQ(palette->CurrentTool, FreeModePalette::ToolType::Fill);
    EXPECT_EQ(CurrentFill(), FillOf(PaletteType::Art, 0));
}

// The art type gets a single page whose one colour cannot be parsed. The engine is started again
// after the merge so that the panel is built from these settings. Opening the type then leaves no
// active palette colour, and the fill stays on the first basic one.
TEST_F(PalettePanelTest, ATypeWithoutReadablePagesLeavesTheFillAlone) {
    options.settings.MergeText(R"({"palettes":{"art":[{"name":"Palette/Art/Retro","colors":["nonsense"]}]}})");
    StartEngine();
    OpenPanel();
    palette->OnArtPaletteClick();
    RunSeconds(1);

    EXPECT_EQ(log.Matching("nonsense").size(), 1);
    EXPECT_FALSE(palette->HasActivePaletteColor());
    EXPECT_EQ(CurrentFill(), FillOf(PaletteType::Basic, 0));
}

}  // namespace
}  // namespace Tessarune::Coloring
