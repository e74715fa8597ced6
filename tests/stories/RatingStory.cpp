/*
 * Plays the ways the game asks a player for an opinion: the star dialog, the feedback card and the
 * store's own review card. The fixture writes started pictures straight into the saved items and
 * opens the star dialog by hand; the stories then tap through the stages and read from FakeDevice
 * what was opened or requested. Where a store is wanted, it is switched on before the game starts,
 * and its absence turns high ratings into plain thanks. Time is run explicitly, since several
 * checks depend on how long the menu has been left quiet.
 */
#include "core/GameManager.h"
#include "core/dialogs/RateUsDialog.h"
#include "core/ui/CommonUiManager.h"
#include "menu/FeedbackDialog.h"
#include "menu/MenuDialogsManager.h"
#include "support/Player.h"

namespace Tessarune {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class RatingStory : public PlayerStory {
protected:
    static Dialogs::FeedbackDialog& Feedback() { return *Menu::MenuDialogsManager::Instance->feedbackDialog; }
    static std::string ReviewPage() { return GameManager::Instance->config.appData.GetAppReviewMarketUrl(); }

    // The number is a total, not an addition: names count up from p0_color, so HaveStarted(5)
    // after HaveStarted(2) repeats p0 and p1 and brings in p2 to p4.
    static void HaveStarted(int pictures, int progress = 1) {
        for (int index = 0; index < pictures; ++index) {
            GameManager::Instance->itemsData->SetFreeModeProgressItem(10, fmt::format("p{}_color", index), progress);
        }
    }

    void OpenRateDialog() {
        player.RunSeconds(0.2);
        GameManager::Instance->uiManager->rateUsDialog->ShowDialog();
        player.RunSeconds(0.4);
    }

    void PressBack() {
        player.PressBack();
        player.RunSeconds(0.3);
    }
};

TEST_F(RatingStory, ThreeStarsLeadToAnEmailAndFourToTheStore) {
    player.deviceOptions.hasStore = true;
    player.StartGame();
    OpenRateDialog();
    // Taken while the stars are still up, so that the second tap can land on this spot without
    // looking the star up again. Three stars are chosen by then, and a late tap on the fifth must
    // not turn the answer into a store review.
    const Vec2 lastStar = player.CenterOf("Star5");
    player.Tap("Star3");
    player.TapAt(lastStar);
    player.RunSeconds(1);
    EXPECT_FALSE(player.Sees("RateUsDialog/Store"));
    player.Tap("Email/Write");

    OpenRateDialog();
    EXPECT_FALSE(player.Sees("RateUsDialog/Email"));
    player.Tap("Star4");
    player.Tap("Store/Review");
    player.RunSeconds(0.2);
    EXPECT_FALSE(player.Sees("RateUsDialog/Card"));
    // The list spans both dialogs, so the e-mail must come first and the store page second, and
    // one opening too many fails as well.
    EXPECT_THAT(FakeDevice::opener().opened,
                ElementsAre(testing::AllOf(StartsWith("mailto:feedback@example.org?subject=Tessarune&body=Here%20is"),
                                           testing::EndsWith("%0D%0A")),
                            ReviewPage()));
}

// A build that no store gave out has nowhere to send a review: it thanks the player, and e-mail still takes the rest.
TEST_F(RatingStory, WithoutAStoreFourOrFiveStarsAreThankedAndNothingOpens) {
    player.StartGame();
    for (const char* star : {"Star4", "Star5"}) {
        SCOPED_TRACE(star);
        OpenRateDialog();
        player.Tap(star);
        player.RunSeconds(1);
        EXPECT_FALSE(player.Sees("RateUsDialog/Store"));
        EXPECT_EQ(player.TextOf("Thanks/Message/Notice/Title"), "Thank you!");
        EXPECT_THAT(player.TextOf("Thanks/Message/Notice/Text"), testing::Not(testing::HasSubstr("store")));
        player.Tap("Thanks/Close");
        player.RunSeconds(0.4);
        EXPECT_FALSE(player.Sees("RateUsDialog/Card"));
    }
    OpenRateDialog();
    player.Tap("Star2");
    player.RunSeconds(1);
    player.Tap("Email/Write");
    // A single entry also shows that the two thanked ratings before it opened nothing.
    EXPECT_THAT(FakeDevice::opener().opened, ElementsAre(StartsWith("mailto:")));
}

TEST_F(RatingStory, BackLeadsFromTheStarsToTheReminderAndThenOut) {
    player.StartGame();
    OpenRateDialog();
    player.Tap("Star5");
    // Back comes right after the star, before the next stage has had its second to appear. The
    // chosen stage must then stay away and leave the reminder in its place.
    PressBack();
    player.RunSeconds(1);
    EXPECT_TRUE(player.Sees("RemindLater/Later"));
    EXPECT_FALSE(player.Sees("RateUsDialog/Store"));
    PressBack();
    EXPECT_FALSE(player.Sees("RateUsDialog/Card"));
    // The Back that closes the dialog must not reach the menu beneath it too; the exit dialog
    // waits for the next press.
    EXPECT_FALSE(player.Sees("ExitDialog/Card"));
    PressBack();
    EXPECT_TRUE(player.Sees("ExitDialog/Card"));
}

TEST_F(RatingStory, FeedbackIsAskedAfterTenQuietSecondsAsPicturesAddUp) {
    player.deviceOptions.hasStore = true;
    player.StartGame();
    HaveStarted(1);
    EXPECT_FALSE(Feedback().CanShowDialog());
    HaveStarted(2);
    player.RestartGame();

    player.RunSeconds(8);
    // Opening the settings breaks the quiet. Without the card, 8 + 5 + 9.5 seconds go by, so
    // neither the time before the settings nor the time inside them counts; it appears between 9.5
    // and 10.5 seconds after they close.
    player.Tap("SettingsButton");
    player.RunSeconds(5);
    player.Tap("Settings/Close");
    player.RunSeconds(9.5);
    EXPECT_FALSE(Feedback().isActive());
    player.RunSeconds(1);
    EXPECT_TRUE(Feedback().isActive());
    player.Tap("FeedbackDialog/Later");

    // Having been put off at two pictures, the card is not due at five. At six it still keeps away
    // for the rest of this run and comes after a restart.
    HaveStarted(5);
    EXPECT_FALSE(Feedback().CanShowDialog());
    HaveStarted(6);
    player.RunSeconds(12);
    EXPECT_FALSE(Feedback().isActive());

    player.RestartGame();
    player.RunSeconds(11);
    player.Tap("FeedbackDialog/Write");
    EXPECT_THAT(FakeDevice::opener().opened, ElementsAre(ReviewPage()));
    // Once the player has gone to write a review, even twelve pictures do not bring the card back.
    HaveStarted(12);
    EXPECT_FALSE(Feedback().CanShowDialog());
}

TEST_F(RatingStory, WithoutAStoreTheFeedbackCardIsNeverAsked) {
    player.StartGame();
    HaveStarted(6);
    player.RestartGame();
    EXPECT_FALSE(Feedback().CanShowDialog());
    player.RunSeconds(25);
    EXPECT_FALSE(Feedback().isActive());
    EXPECT_THAT(FakeDevice::opener().opened, testing::IsEmpty());
}

TEST_F(RatingStory, TheStoresOwnCardIsAskedForOnlyOnReturnFromAPicture) {
    for (const bool offline : {false, true}) {
        // Doubled braces are literal ones to fmt, so the merged text reads {"game":
        // {"useOfflineData": true}} on the second pass.
        player.options.settings.MergeText(fmt::format(R"({{"game": {{"useOfflineData": {}}}}})", offline));
        player.StartGame();
        HaveStarted(1, 100);
        player.RunSeconds(2);
        // A finished picture on record is not enough by itself; the request belongs to the return
        // from colouring. The second pass expects zero here again, so the count has to start
        // afresh with the game.
        EXPECT_EQ(FakeDevice::storeReview().requests, 0);

        player.OpenPicture("fox_color");
        player.Tap("TopBar/Back");
        player.WaitForScene("MenuScene");
        player.RunSeconds(2);
        EXPECT_EQ(FakeDevice::storeReview().requests, 1) << offline;
    }
}

class RatingLookStory : public RatingStory, public testing::WithParamInterface<std::string> {
protected:
    void Photograph(std::string_view subject) {
        player.RunSeconds(1.2);
        player.Screenshot(fmt::format("rating-{}-{}", GetParam(), subject));
    }
};

TEST_P(RatingLookStory, EveryStageFits) {
    player.options.language = GetParam();
    if (GetParam() == "es") player.options.screen = kSlimTablet;
    if (GetParam() == "pt") player.options.screen = kWideTablet;
    player.StartGame();

    OpenRateDialog();
    Photograph("stars");
    PressBack();
    Photograph("later");
    player.Tap("RemindLater/Never");
    // The dialog opens even after "Never", because the fixture shows it directly. No store is set
    // up here, so five stars lead to the thanks stage.
    for (const auto& [star, stage] : {std::pair{"Star1", "email"}, {"Star5", "thanks"}}) {
        OpenRateDialog();
        player.Tap(star);
        Photograph(stage);
        player.Tap("RateUsDialog/Close");
    }

    Feedback().ShowDialog();
    Photograph("feedback");
    player.Tap("FeedbackDialog/Never");
    HaveStarted(2);
    EXPECT_FALSE(Feedback().CanShowDialog());
}

INSTANTIATE_TEST_SUITE_P(Languages, RatingLookStory, testing::Values("en", "ru", "es", "pt"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Tessarune
