#include "coloring/GeneralColoringManager.h"
#include "coloring/finish/FinishScreenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Player.h"

namespace Tessarune {
namespace {

using Coloring::GeneralColoringManager;

// The buttons at the top of the finish screen fade in as the replay ends. A player taps what they see.
TEST_F(PlayerStory, BackAndHomeOnTheFinishScreenTakeTapsAsSoonAsTheyShow) {
    for (const char* button : {"BackToColoring", "Home"}) {
        SCOPED_TRACE(button);
        player.OpenPicture("fox_color");
        player.TapRegion(player.LargestRegions(1).front());
        player.RunSeconds(1);
        player.Tap("TopBar/Done");
        const CanvasGroup& front = *GeneralColoringManager::Instance->finishScreenManager->frontCanvasGroup;
        player.WaitUntil("the buttons to show", [&front] { return front.alpha() > 0.25f; });
        ASSERT_LT(front.alpha(), 0.75f) << "still fading in";
        // Where it is drawn, at once: the player does not wait for the fade to end.
        player.TapAt(player.WaitFor(button).rect().ScreenBounds().center());
        if (button == std::string_view("Home")) {
            player.WaitForScene("MenuScene");
        } else {
            player.RunSeconds(0.5);
            EXPECT_FALSE(player.Sees("FinishScreen/Picture"));
            EXPECT_TRUE(player.Sees("TopBar/Done"));
        }
    }
}

}  // namespace
}  // namespace Tessarune
