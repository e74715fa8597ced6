/*
 * Checks the look of the finish screen on eight combinations of screen, picture, language and
 * banner. It follows the picture from the colouring view into its frame by comparing where the
 * same world points land on the screen, then compares the finish camera with the cameras and
 * offsets behind the share image and the thumbnail. After that it measures the gaps around the
 * sheet and takes screenshots of the screen, the share bubble and the next pictures.
 */
#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/finish/FinishLayout.h"
#include "coloring/finish/Recorder.h"
#include "coloring/picture/PreviewManager.h"
#include "core/layout/DeviceCanvasScaler.h"
#include "core/session/GameSessionData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "scenes/Theme.h"
#include "stories/FinishStory.h"

namespace Tessarune {
namespace {

using namespace Coloring;

class FinishLookStory : public FinishInSettingStory {};

TEST_P(FinishLookStory, ThePictureGlidesExactlyIntoItsFrameAndEverythingIsInReach) {
    const Setting& setting = GetParam();
    OpenAndPaint();

    const Camera& camera = scene().touchCamera->camera();
    // One world point is followed across the tap on Done: if its place on the screen moved, the
    // picture would jump before it starts to glide.
    const Vec2 corner = camera.WorldToScreen({3, 3});
    scene().coloringFreeMode->OnWorkDoneButtonClick();
    EXPECT_LT(glm::distance(camera.WorldToScreen({3, 3}), corner), 0.01);
    player.RunFrames(2);
    finish().recorder->StopRecording();  // it would have every frame drawn

    player.WaitFor("FinishScreen/Picture");
    const Rect frame = finish().rawImage->rect().ScreenBounds();
    const Rect framed = finish().finishCamera->WorldBounds();
    // The world rectangle that the finish camera shows must land on the frame's two opposite
    // corners when seen through the touch camera. Both corners together settle place and size, so
    // a shift or a wrong zoom shows up.
    EXPECT_LT(glm::distance(camera.WorldToScreen(framed.min()), frame.min()), 0.1);
    EXPECT_LT(glm::distance(camera.WorldToScreen(framed.max()), frame.max()), 0.1);
    // The camera's own rectangle must reach down at least to the frame's lower edge, or the
    // picture would be cut off there.
    EXPECT_LE(camera.PixelRect().y, frame.y);

    WaitForButtons();
    EXPECT_EQ(finish().finishCamera->WorldBounds(), scene().previewManager->previewCamera->WorldBounds())
        << "the part that the share image shows";
    const float offset = GameSessionData::Item->offset;
    // The item's offset runs along y for a vertical picture and along x otherwise.
    const Vec2 thumbnailMiddle = finish().IsVertical() ? Vec2(0, offset) : Vec2(offset, 0);
    EXPECT_LT(glm::distance(finish().finishCamera->WorldBounds().center(), thumbnailMiddle), 1e-5f)
        << "the part that the thumbnail shows";
    player.RunSeconds(3);
    // The sheet's handle stands clear of the publishing button and its shadow, and a banner leaves its heading room.
    const auto bounds = [&](std::string_view path) { return player.WaitFor(path).rect().ScreenBounds(); };
    // Theme sizes are in canvas units while the bounds are in screen pixels, so the scale factor
    // turns one into the other. At a scale of 0.5, a space of 16 units would be 8 pixels. The 0.01
    // allows for rounding.
    const float scale = finish().layout->finishCanvas->object().Get<Canvas>()->scaleFactor();
    EXPECT_GE(bounds("BottomPanel/Community").y - bounds("NextPictures/Grip").max().y, Theme::kSpaceM * scale - 0.01f);
    if (setting.hasBanner)
        EXPECT_GE(bounds("NextPictures/Title").y - bounds("AdBanner").max().y, Theme::kSpaceM * scale - 0.01f);
    player.Screenshot("finish-" + setting.name);
    player.Tap("SaveImage");
    player.Tap("Buttons/Share");
    player.RunSeconds(1.2);
    player.Screenshot("finish-" + setting.name + "-share");
    player.TapAt({10, 500});
    player.Tap("NextPictures/Header");
    player.RunSeconds(2);
    player.Screenshot("finish-" + setting.name + "-next");
    player.Tap("Tiles/Menu");
    // With a banner the story ends at the tap and does not wait for the menu.
    if (!setting.hasBanner) player.WaitForScene("MenuScene");
}

INSTANTIATE_TEST_SUITE_P(Screens, FinishLookStory,
                         testing::Values(Setting{"phone", kPhone, "lighthouse_color", "en"},
                                         Setting{"phone-banner", {540, 1170, 44, 30}, "harbour_color", "pt", true},
                                         Setting{"short", {540, 960}, "tulip_color", "es"},
                                         Setting{"short-banner", {540, 960, 44, 30}, "lighthouse_color", "ru", true},
                                         Setting{"slim", kSlimTablet, "harbour_color", "ru"},
                                         Setting{"slim-banner", {600, 960, 24, 20}, "owl_color", "es", true},
                                         Setting{"wide", {768, 1024, 24, 20}, "whale_color", "pt"},
                                         Setting{"wide-banner", kWideTablet, "lighthouse_color", "en", true}));

}  // namespace
}  // namespace Tessarune
