#pragma once

#include <map>
#include <thread>

#include "platform/Notifications.h"

namespace Tessarune::Platform {

/// Reminders through the desktop's notification service, for as long as the game runs. A thread of its own keeps the
/// time and talks to the service, so one that is missing or stuck holds up neither a frame nor the game's end.
class DesktopNotifications final : public Notifications {
public:
    DesktopNotifications();
    ~DesktopNotifications() override;

    void RequestPermission(const Owner& owner, std::function<void(bool allowed)> done) override;
    void RegisterChannel(const NotificationChannel& channel) override { _channels[channel.id] = channel; }
    int Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void Cancel(int id) override;

private:
    struct Timetable;

    std::map<std::string, NotificationChannel> _channels;
    int _lastId = 0;
    std::shared_ptr<Timetable> _timetable;
    std::thread _thread;
};

}  // namespace Tessarune::Platform
