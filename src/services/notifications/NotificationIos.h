#pragma once

#include "services/notifications/Notification.h"

namespace Tessarune {

/// The slot for a second platform's notifier. It is never selected; it schedules nothing and is never authorised.
class NotificationIos : public Notification {
public:
    static constexpr std::string_view identifier_1 = "notification_01";
    static constexpr std::string_view identifier_2 = "notification_02";
    static constexpr std::string_view identifier_3 = "notification_03";

    void SendNotifications() override;
    void UpdateState(bool state) override;
    void RemovePreviousNotifications() override {}
    void OnNotificationToggleClick(Action actionAuthorized, Action actionDeclined) override;
    Routine RequestAuthorization(AuthorizationCallback setState) override;

    void SendNotification(NotifType /*type*/, std::string_view /*identifier*/) {}
    void RemoveNotification(std::string_view /*identifier*/) {}
};

}  // namespace Tessarune
