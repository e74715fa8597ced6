/*
 * Schedules the evening reminder when the app is paused and cancels it through an id kept in the
 * store. Sending goes through removal, a planned time, the next text and the device's service, and
 * the id that comes back is saved under the reminder's key. Because the ids are in the store and
 * not in a member, a reminder from an earlier launch can still be cancelled. The channels must be
 * registered by OnStart before anything is sent, since sending reads their ids.
 */
#include "services/notifications/NotificationAndroid.h"

#include <fmt/chrono.h>

#include "core/GameManager.h"
#include "core/session/CommonStrings.h"
#include "engine/base/Application.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/Device.h"
#include "services/notifications/ReminderTime.h"

namespace Tessarune {
namespace {

using NotifType = Notification::NotifType;

constexpr int kLongestJitterMinutes = 4;

Platform::Notifications& Service() {
    return *Platform::GetDevice().notifications;
}

std::string_view NameOf(NotifType type) {
    switch (type) {
        case NotifType::DailyBonus:
            return "DailyBonus";
        case NotifType::Evening:
            return "Evening";
        case NotifType::Quit:
            return "Quit";
        case NotifType::None:
            break;
    }
    return "None";
}

// The value is local time already, so it is formatted with gmtime, which adds no zone offset;
// localtime would shift it a second time.
std::string ToText(LocalTime time) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    return fmt::format("{:%F %T}", fmt::gmtime(seconds));
}

}  // namespace

void NotificationAndroid::OnStart() {
    RegisterChannel("channel_daily_bonus", channelDailyBonus);
    RegisterChannel("channel_evening", channelEvening);
    RegisterChannel("channel_quit", channelQuit);
    // Clears reminders left from an earlier launch, since the player is now in the game.
    RemovePreviousNotifications();
}

void NotificationAndroid::RegisterChannel(const std::string& channelId, Platform::NotificationChannel& channel) {
    channel = {.id = channelId,
               .name = channelId,
               .description = "Generic notifications",
               .importance = Platform::NotificationChannel::Importance::High,
               .showsBadge = true};
    Service().RegisterChannel(channel);
}

// Removal comes first even if the switch is off. A new id overwrites the stored one, and a
// reminder whose id is lost could no longer be cancelled.
void NotificationAndroid::SendNotifications() {
    RemovePreviousNotifications();
    if (GameManager::Instance->config.notificationsOn) {
        SendNotification(NotifType::Evening, channelEvening, CHANNEL_EVENING_KEY);
    }
}

void NotificationAndroid::SendNotification(NotifType type, const Platform::NotificationChannel& channel,
                                           std::string_view key) {
    const std::chrono::minutes jitter(GetRandom().Int(1, kLongestJitterMinutes));
    const bool isTesting = GameManager::Instance->config.isTestingNotifications;
    const std::optional<ReminderTime> time = PlanReminder(type, config, GetClock().LocalNow(), jitter, isTesting);
    // The time is settled before a text is taken, so a reminder that cannot be planned does not
    // use up a text's turn.
    if (!time) return;
    const std::optional<NotificationData> text = TakeNextText(type);
    if (!text) return;

    const Platform::LocalNotification notification{.title = text->Title(),
                                                   .body = text->Body(),
                                                   .fireTime = time->fireTime,
                                                   .repeatInterval = time->repeatInterval,
                                                   .color = config.colorSmallIcon,
                                                   .number = 1,
                                                   .smallIcon = "small_icon",
                                                   .largeIcon = "large_icon"};
    // Happens when a text is missing both in the player's language and in English. Nothing is
    // scheduled and no id is stored.
    if (notification.title.empty() || notification.body.empty()) {
        Log::Error("{}Not find push Title or Body texts!", TAG);
        return;
    }
    Log::Info("{}Send Push type: {}\nTime: {}\nTitle: {}\nBody: {}", TAG, NameOf(type), ToText(notification.fireTime),
              notification.title, notification.body);
    GetStore().SetInt(key, Service().Schedule(notification, channel.id));
}

// Takes the texts in turn and keeps the last index in the store, one for the daily bonus and one
// for all other types. With three texts the indexes run 0, 1, 2, 0. With nothing stored, previous
// is -1 and the turn starts at 0; it also does so when the stored index no longer fits, such as 5
// after the list has shrunk to three. A single text is returned without touching the store.
std::optional<NotificationData> NotificationAndroid::TakeNextText(NotifType type) const {
    const bool isBonus = type == NotifType::DailyBonus;
    const auto pool = config.GetNotificationsByUsageType(isBonus ? UsageType::OnlyDailyBonus : UsageType::Everything);
    const int count = static_cast<int>(pool.size());
    Log::Info("{}Available Notifications count = {}", TAG, count);
    if (count == 0) return std::nullopt;
    if (count == 1) return pool.front();

    const auto key = isBonus ? CommonStrings::PrevNotifIndexDailyBonus : CommonStrings::PrevNotifIndexEverything;
    const int previous = GetStore().GetInt(key, -1);
    const int index = previous >= 0 && previous < count - 1 ? previous + 1 : 0;
    GetStore().SetInt(key, index);
    return pool[index];
}

void NotificationAndroid::UpdateState(bool state) {
    if (!state) RemovePreviousNotifications();
}

void NotificationAndroid::RemovePreviousNotifications() {
    for (const auto key : {CHANNEL_DAILY_BONUS_KEY, CHANNEL_EVENING_KEY, CHANNEL_QUIT_KEY}) RemoveNotification(key);
}

// Without a stored id there is nothing to cancel. The key is deleted afterwards, so the same id is
// not cancelled twice.
void NotificationAndroid::RemoveNotification(std::string_view key) {
    if (!GetStore().HasKey(key)) return;
    Service().Cancel(GetStore().GetInt(key));
    GetStore().DeleteKey(key);
}

bool NotificationAndroid::IsNotificationAvailable() {
    const bool isOn = GameManager::Instance->config.notificationsOn;
    if (!isOn) RemovePreviousNotifications();
    return isOn;
}

// Follows the game's own switch and does not ask the device for permission. An empty action is
// skipped.
void NotificationAndroid::OnNotificationToggleClick(Action actionAuthorized, Action actionDeclined) {
    if (const Action& action = IsNotificationAvailable() ? actionAuthorized : actionDeclined) action();
}

Routine NotificationAndroid::RequestAuthorization(AuthorizationCallback setState) {
    if (GetApplication().isEditor) {
        setState(true);
        co_return;
    }
    // The callback writes to answer by reference. Both locals live in the routine's frame, which
    // lasts through the waiting below, so the reference holds until the answer has come. The
    // answer is polled once a frame, with no time limit.
    const Owner request;
    std::optional<bool> answer;
    Service().RequestPermission(request, [&answer](bool allowed) { answer = allowed; });
    while (!answer) co_await NextFrame();
    setState(*answer);
}

}  // namespace Tessarune
