/*
 * Converts between UTC and local time on top of each clock's Now and UtcOffset. SystemClock
 * follows the machine's time, while SteppedClock moves by its step at each Tick, however long the
 * frame really took.
 */
#include "engine/base/Clock.h"

#include <ctime>
#include <utility>

namespace Tessarune {

using std::chrono::milliseconds;

LocalTime Clock::LocalNow() const {
    const UtcTime now = Now();
    return LocalTime(now.time_since_epoch() + UtcOffset(now));
}

UtcTime Clock::ToUtc(LocalTime time) const {
    // The offset depends on the moment, which is what we are looking for; a second guess settles it.
    const UtcTime guess(time.time_since_epoch());
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30 read as UTC gives +2, so
    // 23:30 the day before; there the offset is +1, and the answer is 00:30.
    return guess - UtcOffset(guess - UtcOffset(guess));
}

double SystemClock::Tick() {
    const auto now = std::chrono::steady_clock::now();
    // The steady clock does not jump when the system time is set.
    return std::chrono::duration<double>(now - std::exchange(_lastTick, now)).count();
}

UtcTime SystemClock::Now() const {
    return std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset(UtcTime moment) const {
    const std::time_t time = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&time, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void SteppedClock::SetNow(UtcTime now) {
    _start = now;
    _elapsed = {};
}

double SteppedClock::Tick() {
    _elapsed += std::chrono::duration<double>(step);
    return step;
}

UtcTime SteppedClock::Now() const {
    // Rounded only when read, so 30 steps of a thirtieth of a second make 1000 ms, not 30 times
    // 33.
    return _start + std::chrono::round<milliseconds>(_elapsed);
}

}  // namespace Tessarune
