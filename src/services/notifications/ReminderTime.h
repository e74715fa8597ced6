#pragma once

#include <optional>

#include "engine/base/Clock.h"
#include "services/notifications/Notification.h"

namespace Tessarune {

struct ReminderTime {
    LocalTime fireTime;
    std::optional<std::chrono::minutes> repeatInterval;

    bool operator==(const ReminderTime&) const = default;
};

/// When a reminder that is scheduled now fires. The daily kinds start tomorrow, `jitter` after their hour; in test
/// mode everything fires within minutes. Nothing for a quit reminder that would come at night.
std::optional<ReminderTime> PlanReminder(Notification::NotifType type, const NotificationsConfig& config, LocalTime now,
                                         std::chrono::minutes jitter, bool isTesting);

}  // namespace Tessarune
