/*
 * Checks the short notices about publishing and voting: their text, colour and icon, how long they
 * stay, and that one is not replaced while it shows. The fixture wires a notice to its own icons,
 * label and canvas group. Tests then start it and measure game time until it has faded out.
 */
#include "engine/base/Clock.h"
#include "engine/text/Localization.h"
#include "remote/CommunityImageNotification.h"
#include "support/EngineTest.h"

namespace Tessarune::Common {
namespace {

constexpr Color kSuccess{0, 0.6f, 0};
constexpr Color kFailure{0.8f, 0, 0};

class CommunityToastTest : public EngineTest {
protected:
    CommunityToastTest() {
        SceneObject& object = NewObject();
        toast.iconPublishSuccess = object.AddChild("PublishSuccess", false);
        toast.iconPublishFailed = object.AddChild("PublishFailed", false);
        toast.iconLike = object.AddChild("Like", false);
        toast.infoText = object.Add<Label>();
        toast.canvasGroup = object.Add<CanvasGroup>();
        // Starts hidden, as a notice that has ended also leaves the alpha at 0.
        toast.canvasGroup->SetAlpha(0);
        toast.colotTextSuccess = kSuccess;
        toast.colotTextFailed = kFailure;
    }

    // Names follow the fixed order of this list, not the order in which icons were switched on.
    std::vector<std::string> ShownIcons() const {
        std::vector<std::string> shown;
        for (const auto& icon : {toast.iconPublishSuccess, toast.iconPublishFailed, toast.iconLike}) {
            if (icon->IsActive()) shown.push_back(icon->name());
        }
        return shown;
    }

    /// From now until it has faded out.
    double SecondsShown() {
        // Measures what remains from the call onward, so a test that has already let time pass
        // must take that off the full length.
        const double start = GameTime();
        EXPECT_TRUE(RunUntil([this] { return !toast.isShowing(); }, 10));
        EXPECT_EQ(toast.canvasGroup->alpha(), 0);
        return GameTime() - start;
    }

    // A reference to a component on an engine object. It is bound before the constructor's body
    // runs, which fills in its fields.
    CommunityImageNotification& toast = NewObject().Add<CommunityImageNotification>();
};

TEST_F(CommunityToastTest, OneShowsAtATimeForItsWholeLength) {
    toast.ShowPublishNotif(false);
    RunSeconds(0.5);
    // Comes half a second into the first notice and must be ignored, so the text, colour and icon
    // below are still those of the failed upload.
    toast.ShowRateNotif(true);
    EXPECT_EQ(toast.infoText->text(), Translate("Coloring/Notif/UploadFailed"));
    EXPECT_EQ(toast.infoText->color(), kFailure);
    EXPECT_THAT(ShownIcons(), testing::ElementsAre("PublishFailed"));
    // The whole length is 4 seconds, of which 0.5 have passed.
    EXPECT_NEAR(SecondsShown(), 3.5, 0.05) << "one second in, two held and one out";

    toast.ShowRateNotif(false);
    EXPECT_EQ(toast.infoText->text(), Translate("Coloring/Notif/Dislike"));
    // The colour tells whether the request worked, not how the vote went, so a dislike gets the
    // colour of success and no icon.
    EXPECT_EQ(toast.infoText->color(), kSuccess);
    EXPECT_THAT(ShownIcons(), testing::IsEmpty());
    EXPECT_NEAR(SecondsShown(), 3, 0.05);
}

TEST_F(CommunityToastTest, StoppingItLetsTheNextShowAtOnce) {
    toast.ShowPublishNotif(true);
    // Falls within the one-second fade-in, so StopShow has a partly visible notice to hide.
    RunSeconds(0.3);
    ASSERT_GT(toast.canvasGroup->alpha(), 0);
    toast.StopShow();
    EXPECT_EQ(toast.canvasGroup->alpha(), 0);

    toast.ShowRateNotif(true);
    EXPECT_EQ(toast.infoText->text(), Translate("Coloring/Notif/Like"));
    EXPECT_THAT(ShownIcons(), testing::ElementsAre("Like"));
    EXPECT_NEAR(SecondsShown(), 3, 0.05) << "nothing of the stopped one is left to cut it short";
}

}  // namespace
}  // namespace Tessarune::Common
