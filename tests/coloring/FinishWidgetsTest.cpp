#include "coloring/finish/FinishImageNotification.h"
#include "coloring/finish/ShareBubble.h"
#include "engine/text/Localization.h"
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
    const float growing = Scale();
    ASSERT_GT(growing, 0);
    EXPECT_EQ(LastButtonScale(), 0) << "the buttons follow one another";

    bubble->Show();
    EXPECT_GE(Scale(), growing) << "a second tap does not start it over";
    bubble->Hide(true);
    EXPECT_FALSE(bubble->object().IsActive());

    bubble->Show();
    RunSeconds(0.5);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(LastButtonScale(), 1);
    bubble->OnBackgroundClick();
    EXPECT_TRUE(bubble->object().IsActive()) << "it shrinks first";
    RunSeconds(0.2);
    EXPECT_FALSE(bubble->object().IsActive());
}

class SaveToastTest : public EngineTest {
protected:
    SaveToastTest() {
        SceneObject& object = toast.object();
        for (auto* icon :
             {&toast.iconSuccess, &toast.iconFailed, &toast.iconPublishSuccess, &toast.iconPublishFailed}) {
            *icon = object.AddChild("Icon", false);
        }
        toast.text = object.Add<Label>();
        toast.canvasGroup = object.Add<CanvasGroup>();
        toast.canvasGroup->SetAlpha(0);
    }

    FinishImageNotification& toast = NewObject().Add<FinishImageNotification>();
};

TEST_F(SaveToastTest, ASaveResultIsAlwaysToldAndTheOthersWaitTheirTurn) {
    toast.ShowPublishNotif(true);
    RunSeconds(0.5);
    toast.ShowSaveNotif(false);
    EXPECT_EQ(toast.text->text(), Translate("Coloring/Notif/SaveFailed"));
    EXPECT_TRUE(toast.iconFailed->IsActive());
    EXPECT_TRUE(toast.iconPublishSuccess->IsActive()) << "a save leaves the publication's icon alone";

    toast.ShowNoPublish();
    EXPECT_EQ(toast.text->text(), Translate("Coloring/Notif/SaveFailed"));
    RunSeconds(3.6);
    toast.ShowNoPublish();
    EXPECT_EQ(toast.text->text(), Translate("Dialogs/Community/NoPost"));
    EXPECT_FALSE(toast.iconFailed->IsActive());
    EXPECT_FALSE(toast.iconPublishSuccess->IsActive());
}

TEST_F(SaveToastTest, ASecondSaveResultStaysForItsWholeTime) {
    toast.ShowSaveNotif(true);
    RunSeconds(1.5);
    toast.ShowSaveNotif(false);
    // By now the first one would have faded out.
    RunSeconds(1.6);
    EXPECT_EQ(toast.canvasGroup->alpha(), 1);
    EXPECT_EQ(toast.text->text(), Translate("Coloring/Notif/SaveFailed"));
    RunSeconds(1.5);
    EXPECT_EQ(toast.canvasGroup->alpha(), 0);
}

}  // namespace
}  // namespace Tessarune::Coloring
