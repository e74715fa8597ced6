/*
 * Launches the game with different consent answers and checks what reaches the ad network and
 * analytics. The fake consent service is set up between the launch and the end of the splash,
 * because the game asks during the splash and passes the answer on. The later tests log an event
 * and check whether it was recorded or dropped.
 */
#include "services/analytics/AnalyticsManager.h"
#include "support/RootObjectTest.h"

namespace Tessarune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using ConsentTest = RootObjectTest;

// Only a clear yes, kept from before or given now, counts as consent. An unanswered form, a failed
// update and a failed form all count as no, yet the ads still start, exactly once, with that
// answer in their metadata.
TEST_F(ConsentTest, AdsAndAnalyticsStartOnceAndAreToldThePlayersOwnAnswer) {
    struct Case {
        std::string name;
        // Empty means that no answer is kept, which is different from a kept refusal.
        std::optional<bool> kept;
        std::optional<bool> formAnswer;
        std::optional<std::string> updateError;
        std::optional<std::string> formError;
        bool passed;
    };
    // Members that are not named stay empty, so each case lists just what sets it apart.
    const Case cases[] = {
        {.name = "agreed before", .kept = true, .passed = true},
        {.name = "refused before", .kept = false, .passed = false},
        {.name = "agrees now", .formAnswer = true, .passed = true},
        {.name = "refuses now", .formAnswer = false, .passed = false},
        {.name = "leaves the form unanswered", .passed = false},
        {.name = "the update fails", .updateError = "offline", .passed = false},
        {.name = "the form fails", .formError = "broken", .passed = false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LaunchGame();
        FakeConsent& consent = FakeDevice::consent();
        consent.agreed = test.kept;
        consent.formAnswer = test.formAnswer;
        consent.updateError = test.updateError;
        consent.formError = test.formError;
        ASSERT_TRUE(RunUntil([] { return !ui().splashScreen; }));

        EXPECT_EQ(FakeDevice::ads().starts.size(), 1);
        EXPECT_THAT(FakeDevice::ads().consentMetadata,
                    ElementsAre(Pair("gdpr.consent", test.passed), Pair("privacy.consent", test.passed)));
        EXPECT_EQ(FakeDevice::analytics().isAllowed, test.passed);
    }
}

// The reset flag alone leaves the kept answer in place. The second merge adds the testing flag to
// it, and with both set the answer is gone after the launch and the update carries debug settings.
TEST_F(ConsentTest, TheKeptAnswerIsResetOnlyInTestMode) {
    options.settings.MergeText(R"({"game": {"resetConsentOnLaunchApp": true}})");
    StartGame();
    EXPECT_TRUE(FakeDevice::consent().HasAgreed());
    EXPECT_FALSE(FakeDevice::consent().updates.at(0).debugSettings);

    options.settings.MergeText(R"({"game": {"isTestingConsent": true}})");
    StartGame();
    EXPECT_FALSE(FakeDevice::consent().HasAgreed());
    EXPECT_TRUE(FakeDevice::consent().updates.at(0).debugSettings);
}

// The early event is dropped, not queued: after five seconds the list holds the later one alone,
// named "12_cat" from its number and name.
TEST_F(ConsentTest, EventsAreDroppedUntilAnalyticsHaveStarted) {
    StartGame();
    game().analytics->LogOnPicOpen(10, "early");
    RunSeconds(5);
    game().analytics->LogOnPicOpen(12, "cat");
    EXPECT_THAT(FakeDevice::analytics().events,
                ElementsAre(Platform::AnalyticsEvent{"pic_open", {{"pic_name", "12_cat"}}}));
    EXPECT_TRUE(FakeDevice::analytics().reportsExceptions);

    StartGame();
    // Set straight after the start, before the analytics get to check their dependencies. With a
    // problem reported they do not start, so neither events nor exceptions are recorded.
    FakeDevice::analytics().dependencyProblem = "Missing";
    RunSeconds(5);
    game().analytics->LogOnPicOpen(12, "cat");
    EXPECT_THAT(FakeDevice::analytics().events, IsEmpty());
    EXPECT_FALSE(FakeDevice::analytics().reportsExceptions);
}

TEST_F(ConsentTest, TheLogSaysWhetherAnEventWasRecordedOrDropped) {
    for (const bool agreed : {true, false}) {
        SCOPED_TRACE(agreed ? "agreed" : "refused");
        LaunchGame();
        FakeDevice::consent().agreed = agreed;
        ASSERT_TRUE(RunUntil([] { return !ui().splashScreen; }));
        RunSeconds(5);
        // Empties the log so that the checks see nothing but the lines of this one event, which
        // must contain one of the two messages and not the other.
        log.Clear();
        game().analytics->LogOnPicOpen(12, "cat");
        EXPECT_EQ(log.Contains("Success sending log - pic_open"), agreed);
        EXPECT_EQ(log.Contains("Log dropped, analytics are not allowed - pic_open"), !agreed);
    }
}

}  // namespace
}  // namespace Tessarune
