/*
 * Checks how menu parts make room for banners, screen insets and wide tablets, and when an
 * animated value stops reaching its material. Start has to come first in each layout case, because
 * it starts the game with the wanted screen and makes the canvas on which AddOnCanvas puts the
 * part under test.
 */
#include "menu/CategoriesManager.h"
#include "menu/layout/GalleryManager.h"
#include "menu/layout/Movers.h"
#include "menu/layout/SafeAreaDetection.h"
#include "menu/layout/UiShadersProperty.h"
#include "scenes/Widgets.h"
#include "support/RootObjectTest.h"

namespace Tessarune::Menu {
namespace {

class MenuLayoutTest : public RootObjectTest {
protected:
    /// On a canvas whose scale factor is 2.
    void Start(Screen screen) {
        options.screen = screen;
        StartGame();
        canvas = Widgets::AddCanvas(NewObject(), "Canvas", 0);
        // Half the screen's size gives the factor 2, so expected positions are half the pixel
        // values.
        canvas->SetReferenceResolution(screen.size() / 2.0f);
        canvas->object().Add<SafeAreaDetection>();
    }

    template <class T>
    T& AddOnCanvas() {
        T& component = Widgets::AddGroup(canvas->object(), "Item").object().template Add<T>();
        // Fills in the canvas just for components that have such a member; the others compile
        // without it.
        if constexpr (requires { component.canvas; }) component.canvas = canvas;
        return component;
    }

    Handle<Canvas> canvas;
};

TEST_F(MenuLayoutTest, EachKindOfDeviceGetsItsOffsets) {
    struct Case {
        Screen screen;
        float aboveBanner;
        float raised;
        float shifted;
    };
    // The banner's 100 pixels are 50 units on this canvas. The first device keeps just those free,
    // the second 15 more and the third 30 more. The two wider ones also raise the one mover by 50
    // and shift the other left by its xOffset of 30.
    for (const Case& device : {Case{{540, 1170}, 50, 0, 0}, {{600, 960}, 65, 50, -30}, {{768, 1024}, 80, 50, -30}}) {
        Start(device.screen);
        const auto& pager = AddOnCanvas<CategoriesManager>();
        const UiRect& raised = AddOnCanvas<TabletWideMover>().rect();
        auto& side = AddOnCanvas<SideMover>();
        side.needMoveLeftOnTabletWide = true;
        side.xOffset = 30;
        RunFrames();
        game().config.SetBannerSize(40);
        // The later size replaces the earlier one: the phone expects 50, where adding both would
        // give 70.
        game().config.SetBannerSize(100);

        // The pager runs on to the screen's edge, and its pages keep the room free at their ends.
        EXPECT_FLOAT_EQ(pager.rect().offsetMin().y, 0);
        EXPECT_FLOAT_EQ(pager.BottomClearance(), device.aboveBanner);
        EXPECT_FLOAT_EQ(raised.anchoredPosition().y, device.raised);
        EXPECT_FLOAT_EQ(side.rect().anchoredPosition().x, device.shifted);
    }
}

TEST_F(MenuLayoutTest, OnlyTheFirstLateSafeAreaIsAnnounced) {
    Start({540, 1170, 20, 0});
    const UiRect& pager = AddOnCanvas<CategoriesManager>().rect();
    const UiRect& header = AddOnCanvas<SimpleNotchMover>().rect();
    // 20 is the inset that the screen started with, 60 is the first change and 100 a later one
    // that must have no effect.
    for (const float inset : {20, 60, 100}) {
        GetScreen().topInset = inset;
        RunFrames(2);
    }
    // 10 units for the first inset of 20 pixels and 30 more for the 60; had the 100 counted,
    // another 50 would follow. The header keeps to the first 10.
    EXPECT_FLOAT_EQ(pager.offsetMax().y, -10 - 30);
    EXPECT_FLOAT_EQ(header.anchoredPosition().y, -10);
}

TEST_F(MenuLayoutTest, AnAnimatedValueReachesTheMaterialUntilThePanelCloses) {
    const MaterialPtr material = Material::Create();
    SceneObject& panel = Widgets::AddImage(NewObject(), "Panel").SetMaterial(material).object();
    auto& property = panel.Add<UiShadersProperty>();
    property.myCustomFloat = 0.25f;
    RunFrames();
    panel.Add<GalleryManager>().CloseGallery();
    // Set after closing, so it must not arrive: the material still holding 0.25 shows both that
    // the first value got through and that the second didn't.
    property.myCustomFloat = 1;
    RunFrames();
    EXPECT_EQ(material->GetFloat(ShaderProperty("_DissolveAmount")), 0.25f);
}

}  // namespace
}  // namespace Tessarune::Menu
