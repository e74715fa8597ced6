#pragma once

#include "engine/scene/Component.h"
#include "services/notifications/NotificationsConfig.h"

namespace Tessarune {

/// One platform's way of reminding the player. NotificationsManager picks one and drives it.
class Notification : public Component {
public:
    enum class NotifType { None = 0, DailyBonus = 1, Evening = 2, Quit = 3 };
    using AuthorizationCallback = std::function<void(bool allowed)>;

    static constexpr std::string_view TAG = "[Push] ";

    NotificationsConfig config;

    /// The app has gone to the background.
    virtual void SendNotifications() = 0;
    /// The player has flipped the switch.
    virtual void UpdateState(bool state) = 0;
    virtual void RemovePreviousNotifications() = 0;
    virtual void OnNotificationToggleClick(Action actionAuthorized, Action actionDeclined) = 0;
    virtual Routine RequestAuthorization(AuthorizationCallback /*setState*/) { co_await NextFrame(); }
};

}  // namespace Tessarune
