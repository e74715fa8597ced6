#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/storage/Json.h"

namespace Tessarune {

enum class UsageType { Everything = 0, OnlyDailyBonus = 1, OnlyEvening = 2, OnlyQuit = 3 };

struct NotificationLocalizedText {
    /// A two-letter code.
    std::string language;
    std::string title;
    std::string body;
};

/// One reminder in all its languages. The title and the body each fall back to English, and then to an empty text.
struct NotificationData {
    UsageType usage = UsageType::Everything;
    std::vector<NotificationLocalizedText> localizedTexts;

    std::string GetLocalizedTitle() const;
    std::string GetLocalizedBody() const;
    std::string Title() const { return GetLocalizedTitle(); }
    std::string Body() const { return GetLocalizedBody(); }
};

/// The "reminders" settings.
struct NotificationsConfig {
    int dailyBonusHour = 12;
    int eveningHour = 18;
    int delayHoursAfterAppQuit = 2;
    int minHour = 9;
    int maxHour = 21;
    Color colorSmallIcon;
    std::vector<NotificationData> notifications;

    static NotificationsConfig FromSettings(const Json& settings);

    std::vector<NotificationData> GetNotificationsByUsageType(UsageType usage) const;
    bool CanSendAppQuitNotification() const;
};

}  // namespace Tessarune
