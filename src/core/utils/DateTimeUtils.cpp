/*
 * Converts between calendar moments and Unix seconds, logging each conversion. Input out of range
 * gives a warning and 0 or the epoch, which are also the true results for 1970-01-01 00:00:00.
 */
#include "core/utils/DateTimeUtils.h"

#include "engine/base/Log.h"

namespace Tessarune::DateTimeUtils {
namespace {

using namespace std::chrono;

constexpr sys_seconds kCalendarStart = sys_days(year(1) / 1 / 1);
// Exclusive bound: 9999-12-31 23:59:59 is the last whole second accepted.
constexpr sys_seconds kCalendarEnd = sys_days(year(10000) / 1 / 1);

std::string TextOf(UtcTime moment) {
    // Rounding down, not towards zero, keeps the time of day positive before 1970: second -1 falls
    // on day 1969-12-31, at 23:59:59.
    const sys_days day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss time(floor<seconds>(moment - day));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

}  // namespace

std::int64_t ConvertDateTimeToTimestamp(UtcTime dateTime) {
    if (dateTime < kCalendarStart || dateTime >= kCalendarEnd) {
        Log::Warning("DateTime '{}' failed convert to timestamp. Return 0.", TextOf(dateTime));
        return 0;
    }
    // Any fraction is dropped towards the past, so half a second before the epoch gives -1.
    const std::int64_t timestamp = floor<seconds>(dateTime).time_since_epoch().count();
    Log::Info("DateTime '{}' converted to timestamp: {}.", TextOf(dateTime), timestamp);
    return timestamp;
}

std::int64_t ConvertDateTimeToTimestamp(LocalTime dateTime) {
    return ConvertDateTimeToTimestamp(GetClock().ToUtc(dateTime));
}

UtcTime ConvertTimestampToDateTime(std::int64_t timestamp) {
    const sys_seconds moment{seconds(timestamp)};
    // Moments before 1970 convert to negative time stamps but are refused here, so they do not
    // survive a round trip.
    if (timestamp < 0 || moment >= kCalendarEnd) {
        Log::Warning("Convert Timestamp to DateTime was failed! Timestamp {}. Return DateTime.UnixEpoch.",
                     timestamp < 0 ? "< 0" : "is too large");
        return {};
    }
    Log::Info("Timestamp '{}' converted to DateTime: {}.", timestamp, TextOf(moment));
    return moment;
}

}  // namespace Tessarune::DateTimeUtils
