/*
 * Hands each call to the current notifier, which OnCreated sets, so calls before that have no
 * effect. Leaving the app schedules reminders and coming back cancels them, so none should appear
 * during play.
 */
#include "services/notifications/NotificationsManager.h"

#include "services/notifications/Notification.h"

namespace Tessarune {

void NotificationsManager::UpdateState(bool state) {
    if (_currentNotification) _currentNotification->UpdateState(state);
}

void NotificationsManager::OnNotificationsToggleClick(Action actionAuthorized, Action actionDeclined) {
    if (!_currentNotification) return;
    _currentNotification->OnNotificationToggleClick(std::move(actionAuthorized), std::move(actionDeclined));
}

// The routine is started on this component, and the callback is moved into it because the answer
// may come frames later.
void NotificationsManager::RequestAuthorization(std::function<void(bool allowed)> setState) {
    if (_currentNotification) StartRoutine(_currentNotification->RequestAuthorization(std::move(setState)));
}

void NotificationsManager::OnAppPause(bool paused) {
    if (!_currentNotification) return;
    if (paused) {
        _currentNotification->SendNotifications();
    } else {
        _currentNotification->RemovePreviousNotifications();
    }
}

}  // namespace Tessarune
