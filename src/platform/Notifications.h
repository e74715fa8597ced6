#pragma once

#include <optional>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Color.h"
#include "engine/base/Owner.h"

namespace Tessarune::Platform {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool showsBadge = false;
};

struct LocalNotification {
    std::string title;
    std::string body;
    LocalTime fireTime;
    std::optional<std::chrono::minutes> repeatInterval;
    Color color;
    int number = 0;
    /// Names of images in the app's package.
    std::string smallIcon;
    std::string largeIcon;
};

/// Messages that the system shows at a set time, while the game is in the background.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Shows the system's prompt where it demands one.
    virtual void RequestPermission(const Owner& owner, std::function<void(bool allowed)> done) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Returns the notification's id.
    virtual int Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    /// Takes it off the schedule and off the screen. An unknown id is ignored.
    virtual void Cancel(int id) = 0;
};

}  // namespace Tessarune::Platform
