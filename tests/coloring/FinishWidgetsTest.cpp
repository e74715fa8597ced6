/*
 * Builds a share bubble by hand, with a button to point at and three entries, and follows its
 * scale through showing and hiding. Sizes are sampled after short runs of game time, so the checks
 * depend on how long the animations take.
 */
#include "coloring/finish/ShareBubble.h"
#include "support/EngineTest.h"

namespace Tessarune::Coloring {
namespace {

class ShareBubbleTest : public EngineTest {
protected:
    ShareBubbleTest() {
        SceneObject& screen = NewObject();
        SceneObject& root = screen.AddChild("ShareBubble", false);
        bubble = &root.Add<ShareBubble>();
        bubble->shareButton = screen.AddChild("ShareButton").rect();
        // Away from the origin, so that the check of the pivot's position proves that Show moved
        // it.
        bubble->shareButton->object().SetPosition({120, 80, 0});
        bubble->pivot = root.AddChild("Pivot").rect();
        bubble->bubble = bubble->pivot->object().AddChild("Bubble").rect();
        for (const char* name : {"Image", "Video", "ShortVideo"}) {
            bubble->buttons.emplace_back(bubble->bubble->object().AddChild(name).rect());
        }
    }

    float Scale() const { return bubble->bubble->object().localScale().x; }
    float LastButtonScale() const { return bubble->buttons.back()->object().localScale().x; }

    ShareBubble* bubble = nullptr;
};

TEST_F(ShareBubbleTest, PopsUpOnceFromTheButtonAndAForcedHideEndsItAtOnce) {
    bubble->Show();
    EXPECT_TRUE(bubble->object().IsActive());
    EXPECT_EQ(bubble->pivot->object().position(), Vec3(120, 80, 0));
    RunSeconds(0.1);
    // Taken in the middle of the growth; a restart on the second Show would drop the scale below
    // it.
    const float growing = Scale();
    ASSERT_GT(growing, 0);
    EXPECT_EQ(LastButtonScale(), 0) << "the buttons follow one another";

    bubble->Show();
    EXPECT_GE(Scale(), growing) << "a second tap does not start it over";
    bubble->Hide(true);
    EXPECT_FALSE(bubble->object().IsActive());

    // Showing it again after the forced hide proves that the interrupted animation left nothing
    // behind that stops a full one.
    bubble->Show();
    RunSeconds(0.5);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(LastButtonScale(), 1);
    bubble->OnBackgroundClick();
    EXPECT_TRUE(bubble->object().IsActive()) << "it shrinks first";
    RunSeconds(0.2);
    EXPECT_FALSE(bubble->object().IsActive());
}

}  // namespace
}  // namespace Tessarune::Coloring
