#pragma once

#include "engine/scene/Component.h"

namespace Tessarune {

class Notification;

/// Picks the notifier and tells it of pause, resume, the settings switch and the permission request. Without a
/// notifier it does nothing. It lives on the root object.
class NotificationsManager : public Component {
public:
    Handle<Notification> notificationIos;
    Handle<Notification> notificationAndroid;

    bool HasNotifier() const { return static_cast<bool>(_currentNotification); }

    void UpdateState(bool state);
    void OnNotificationsToggleClick(Action actionAuthorized, Action actionDeclined);
    /// Never answers without a notifier.
    void RequestAuthorization(std::function<void(bool allowed)> setState);

    void OnCreated() override { _currentNotification = notificationAndroid; }
    void OnAppPause(bool paused) override;

private:
    Handle<Notification> _currentNotification;
};

}  // namespace Tessarune
