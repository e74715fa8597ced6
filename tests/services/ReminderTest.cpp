/*
 * Checks when reminders are due, which text they carry and when they are cancelled. The timing is
 * tested on PlanReminder alone, with a fixed clock. The rest runs the game against a fake
 * notification service: pausing the engine schedules a reminder, and resuming cancels it and
 * removes its stored id. PauseAndResume performs that round and returns the scheduled text.
 */
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Localization.h"
#include "services/notifications/ReminderTime.h"
#include "support/RootObjectTest.h"

namespace Tessarune {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = Notification::NotifType;

// On the last day of the year, "tomorrow" also has to cross into the next one. The 3 minutes are
// added to the daily reminders' fixed hours, so evening falls at 18:03 and the bonus at 12:03,
// both repeating after 24 hours.
TEST(ReminderTimeTest, DailyRemindersStartTomorrowAndQuitRemindersKeepOutOfTheNight) {
    const LocalTime day = std::chrono::local_days(2026y / 12 / 31);
    const auto plan = [&](Type type, std::chrono::seconds time, bool isTesting = false) {
        return PlanReminder(type, {}, day + time, 3min, isTesting);
    };
    EXPECT_EQ(plan(Type::Evening, 10h), (ReminderTime{day + 24h + 18h + 3min, 24h}));
    EXPECT_EQ(plan(Type::Evening, 23h), (ReminderTime{day + 24h + 18h + 3min, 24h}));
    EXPECT_EQ(plan(Type::DailyBonus, 10h), (ReminderTime{day + 24h + 12h + 3min, 24h}));
    EXPECT_EQ(plan(Type::Evening, 10h, true), (ReminderTime{day + 10h + 3min, 4min}));
    // A quit reminder comes two hours later, cut to the whole minute and without the 3 minutes:
    // 18:59:30 gives 20:59. Leaving at 19:00 would give 21:00 and at 6:59 would give 8:59, and in
    // both cases nothing is planned.
    EXPECT_EQ(plan(Type::Quit, 18h + 59min + 30s), (ReminderTime{day + 20h + 59min}));
    EXPECT_EQ(plan(Type::Quit, 19h), std::nullopt);
    EXPECT_EQ(plan(Type::Quit, 6h + 59min), std::nullopt);
}

class ReminderTest : public RootObjectTest {
protected:
    // Returns a reference, so a test can also put entries into the fake service's list.
    static auto& scheduled() { return FakeDevice::notifications().scheduled; }

    /// The text of what is scheduled while the game is in the background.
    std::string PauseAndResume() {
        engine().SetPaused(true);
        std::string text;
        // With nothing scheduled the result is an empty string, while even a reminder with empty
        // texts would leave the "|".
        for (const auto& [id, entry] : scheduled()) text += entry.notification.title + "|" + entry.notification.body;
        engine().SetPaused(false);
        EXPECT_THAT(scheduled(), IsEmpty());
        EXPECT_FALSE(GetStore().HasKey("Evening"));
        return text;
    }
};

// The title and the body are looked up separately, first in Spanish and then in English, so the
// first entry gives "A|uno". The evening-only entry is left out of the rotation. The Russian one
// has no usable text: it takes its turn but schedules nothing.
TEST_F(ReminderTest, TextsRotateAndFallBackToEnglishPartByPart) {
    options.language = "es";
    options.settings.MergeText(R"({"reminders": {"notifications": [
        {"localizedTexts": [{"language": "en", "title": "A", "body": "a"}, {"language": "es", "body": "uno"}]},
        {"usage": "OnlyEvening", "localizedTexts": [{"language": "en", "title": "Never", "body": "drawn"}]},
        {"localizedTexts": [{"language": "ru", "title": "No", "body": "English"}]},
        {"localizedTexts": [{"language": "en", "title": "C", "body": "c"}]}]}})");
    StartGame();
    // Elements of a braced list are evaluated from left to right, so these are four pauses in
    // order. The fourth wraps round to the first of the three entries.
    const std::vector texts{PauseAndResume(), PauseAndResume(), PauseAndResume(), PauseAndResume()};
    EXPECT_THAT(texts, ElementsAre("A|uno", "", "C|c", "A|uno"));
}

TEST_F(ReminderTest, EveryShippedTextHasEveryLanguage) {
    const auto texts =
        NotificationsConfig::FromSettings(GetSettings()).GetNotificationsByUsageType(UsageType::Everything);
    ASSERT_FALSE(texts.empty());
    for (const NotificationData& data : texts) {
        for (const std::string_view language : Localization::kLanguages) {
            EXPECT_TRUE(std::ranges::any_of(data.localizedTexts,
                                            [&](const auto& text) {
                                                return text.language == language && !text.title.empty() &&
                                                       !text.body.empty();
                                            }))
                << data.Title() << " in " << language;
        }
    }
}

TEST_F(ReminderTest, SwitchingOffCancelsAtOnceAndHoldsAtTheNextLaunch) {
    StartGame();
    engine().SetPaused(true);
    ASSERT_EQ(scheduled().size(), 1);
    // The store keeps the id of the scheduled reminder under "Evening", and that id finds the
    // entry in the service.
    EXPECT_EQ(scheduled().at(GetStore().GetInt("Evening")).channelId, "channel_evening");
    game().config.ToggleNotification();
    EXPECT_THAT(scheduled(), IsEmpty());

    StartGame();
    EXPECT_FALSE(game().config.notificationsOn);
    EXPECT_EQ(PauseAndResume(), "");
}

TEST_F(ReminderTest, ALaunchCancelsTheLastRunsReminderAndARefusalSwitchesOff) {
    StartGame();
    engine().SetPaused(true);
    // A copy, not a reference: the launch below brings a fresh fake service, and the entries are
    // put back into it as if the device had kept them.
    const auto left = scheduled();

    LaunchGame();
    scheduled() = left;
    FakeDevice::notifications().isAllowed = false;
    ASSERT_TRUE(RunUntil([] { return !ui().splashScreen; }));
    EXPECT_THAT(scheduled(), IsEmpty());
    EXPECT_FALSE(game().config.notificationsOn);
}

}  // namespace
}  // namespace Tessarune
