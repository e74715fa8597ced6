/*
 * Works out when a reminder fires and how often it repeats, from the values passed in alone, so
 * equal input gives an equal plan.
 */
#include "services/notifications/ReminderTime.h"

namespace Tessarune {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using NotifType = Notification::NotifType;

constexpr minutes kTestRepeat{4};
constexpr minutes kTestQuitDelay{2};
constexpr hours kFirstQuitHour{9};
constexpr hours kLastQuitHour{20};

}  // namespace

std::optional<ReminderTime> PlanReminder(NotifType type, const NotificationsConfig& config, LocalTime now,
                                         minutes jitter, bool isTesting) {
    if (type == NotifType::None) return std::nullopt;
    const auto today = std::chrono::floor<days>(now);

    if (type == NotifType::Quit) {
        const auto fireTime = std::chrono::floor<minutes>(now) + hours(config.delayHoursAfterAppQuit);
        const auto hour = std::chrono::floor<hours>(fireTime - today);
        // Hours count from today's midnight, so 23:30 plus 2 gives 25 and is refused, as is 19:05,
        // which gives 21. Leaving at 18:40 gives 20:40 and passes.
        if (hour < kFirstQuitHour || hour > kLastQuitHour) return std::nullopt;
        return ReminderTime{isTesting ? now + kTestQuitDelay : fireTime};
    }

    if (isTesting) return ReminderTime{now + jitter, kTestRepeat};
    const hours hour(type == NotifType::DailyBonus ? config.dailyBonusHour : config.eveningHour);
    // Starts tomorrow even if today's hour is still ahead: Monday 10:00, hour 18 and jitter 3 give
    // Tuesday 18:03, then daily.
    return ReminderTime{today + days(1) + hour + jitter, days(1)};
}

}  // namespace Tessarune
