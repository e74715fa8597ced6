/*
 * Reads the reminder settings from JSON, and picks texts by usage and by language. A missing
 * required key throws from at(), while a missing usage, title or body gets a default. Language is
 * resolved only when a title or body is asked for, so a change of language shows in the next
 * reminder.
 */
#include "services/notifications/NotificationsConfig.h"

#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/text/Localization.h"

namespace Tessarune {

// The first pair is also the fallback: a usage name that is not in this list is read as
// Everything.
NLOHMANN_JSON_SERIALIZE_ENUM(UsageType, {{UsageType::Everything, "Everything"},
                                         {UsageType::OnlyDailyBonus, "OnlyDailyBonus"},
                                         {UsageType::OnlyEvening, "OnlyEvening"},
                                         {UsageType::OnlyQuit, "OnlyQuit"}})

namespace {

// The fallback works for each part alone. A French entry with a title but an empty body gives the
// French title with the English body. A language without an entry counts as empty.
std::string Localized(const std::vector<NotificationLocalizedText>& texts,
                      std::string NotificationLocalizedText::*part) {
    const auto in = [&](std::string_view language) {
        const auto found = std::ranges::find(texts, language, &NotificationLocalizedText::language);
        return found == texts.end() ? std::string() : (*found).*part;
    };
    const std::string own = in(GetLocalization().language());
    return own.empty() ? in("en") : own;
}

NotificationData ReadNotification(const Json& entry) {
    NotificationData data{.usage = entry.value("usage", UsageType::Everything)};
    for (const Json& text : entry.at("localizedTexts")) {
        data.localizedTexts.push_back({text.at("language"), text.value("title", ""), text.value("body", "")});
    }
    return data;
}

}  // namespace

std::string NotificationData::GetLocalizedTitle() const {
    return Localized(localizedTexts, &NotificationLocalizedText::title);
}

std::string NotificationData::GetLocalizedBody() const {
    return Localized(localizedTexts, &NotificationLocalizedText::body);
}

// The hours are all required here, so the defaults in the struct do not stand in for a missing
// key. Only a colour that cannot be parsed is replaced, by black.
NotificationsConfig NotificationsConfig::FromSettings(const Json& settings) {
    const Json& reminders = settings.at("reminders");
    NotificationsConfig config{
        .dailyBonusHour = reminders.at("dailyBonusHour"),
        .eveningHour = reminders.at("eveningHour"),
        .delayHoursAfterAppQuit = reminders.at("delayHoursAfterAppQuit"),
        .minHour = reminders.at("minHour"),
        .maxHour = reminders.at("maxHour"),
        .colorSmallIcon = ParseHtmlColor(reminders.at("colorSmallIcon").get<std::string>()).value_or(kBlack)};
    for (const Json& entry : reminders.at("notifications")) config.notifications.push_back(ReadNotification(entry));
    return config;
}

// Matches the usage exactly: asking for OnlyDailyBonus does not bring in the Everything texts. The
// configured order is kept, which the turn-taking by index relies on.
std::vector<NotificationData> NotificationsConfig::GetNotificationsByUsageType(UsageType usage) const {
    std::vector<NotificationData> found = notifications;
    std::erase_if(found, [usage](const NotificationData& data) { return data.usage != usage; });
    return found;
}

// With a delay of 2 and limits of 9 and 21, this holds from 7:00 to 18:59: at 18 the sum is 20, at
// 19 it is 21 and fails.
bool NotificationsConfig::CanSendAppQuitNotification() const {
    const LocalTime now = GetClock().LocalNow();
    const auto hour = std::chrono::floor<std::chrono::hours>(now - std::chrono::floor<std::chrono::days>(now)).count();
    return hour >= minHour - delayHoursAfterAppQuit && hour + delayHoursAfterAppQuit < maxHour;
}

}  // namespace Tessarune
