#pragma once

#include <cstdint>

#include "engine/base/Clock.h"

/// Time stamps are Unix seconds.
namespace Tessarune::DateTimeUtils {

/// 0, with a warning, for a moment outside the years 1 to 9999.
std::int64_t ConvertDateTimeToTimestamp(UtcTime dateTime);
std::int64_t ConvertDateTimeToTimestamp(LocalTime dateTime);

/// The Unix epoch, with a warning, for a time stamp that is negative or past the year 9999.
UtcTime ConvertTimestampToDateTime(std::int64_t timestamp);

}  // namespace Tessarune::DateTimeUtils
