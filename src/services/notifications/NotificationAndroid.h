#pragma once

#include "platform/Notifications.h"
#include "services/notifications/Notification.h"

namespace Tessarune {

/// The notifier in use on every platform. While the app is in the background it keeps one evening reminder scheduled
/// with the device, its text taken in turn from the configuration.
class NotificationAndroid : public Notification {
public:
    /// Keys of the store. Each holds the id of that kind's reminder, for as long as one is scheduled.
    static constexpr std::string_view CHANNEL_DAILY_BONUS_KEY = "DailyBonus";
    static constexpr std::string_view CHANNEL_EVENING_KEY = "Evening";
    static constexpr std::string_view CHANNEL_QUIT_KEY = "Quit";

    Platform::NotificationChannel channelDailyBonus;
    Platform::NotificationChannel channelEvening;
    Platform::NotificationChannel channelQuit;

    void SendNotifications() override;
    void UpdateState(bool state) override;
    void RemovePreviousNotifications() override;
    void OnNotificationToggleClick(Action actionAuthorized, Action actionDeclined) override;
    Routine RequestAuthorization(AuthorizationCallback setState) override;

    void RegisterChannel(const std::string& channelId, Platform::NotificationChannel& channel);
    /// The state of the switch. When it is off, this also cancels what is scheduled.
    bool IsNotificationAvailable();
    void SendNotification(NotifType type, const Platform::NotificationChannel& channel, std::string_view key);
    void RemoveNotification(std::string_view key);

    void OnStart() override;

private:
    std::optional<NotificationData> TakeNextText(NotifType type) const;
};

}  // namespace Tessarune
