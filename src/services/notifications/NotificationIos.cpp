/*
 * Answers each permission request with false before the routine first waits, so a click on the
 * switch ends in the declined action. Sending only logs and calls a removal that is empty.
 */
#include "services/notifications/NotificationIos.h"

namespace Tessarune {

void NotificationIos::SendNotifications() {
    Log::Info("{}Send Notifications", TAG);
    RemovePreviousNotifications();
}

void NotificationIos::UpdateState(bool state) {
    if (!state) RemovePreviousNotifications();
}

void NotificationIos::OnNotificationToggleClick(Action actionAuthorized, Action actionDeclined) {
    // Both actions are captured by value, so the callback does not depend on this call's
    // parameters.
    StartRoutine(RequestAuthorization([actionAuthorized, actionDeclined](bool allowed) {
        if (const Action& action = allowed ? actionAuthorized : actionDeclined) action();
    }));
}

Routine NotificationIos::RequestAuthorization(AuthorizationCallback setState) {
    setState(false);
    co_await NextFrame();
}

}  // namespace Tessarune
