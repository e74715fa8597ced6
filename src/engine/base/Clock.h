#pragma once

#include <chrono>

namespace Tessarune {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The one source of frame time, wall time and time zone.
class Clock {
public:
    virtual ~Clock() = default;

    /// Called once a frame: the seconds since the previous call.
    virtual double Tick() = 0;
    virtual UtcTime Now() const = 0;
    virtual std::chrono::seconds UtcOffset(UtcTime moment) const = 0;

    LocalTime LocalNow() const;
    UtcTime ToUtc(LocalTime time) const;
};

class SystemClock final : public Clock {
public:
    double Tick() override;
    UtcTime Now() const override;
    std::chrono::seconds UtcOffset(UtcTime moment) const override;

private:
    std::chrono::steady_clock::time_point _lastTick = std::chrono::steady_clock::now();
};

/// Moves by exactly one step a frame, however long the frame took. For tests and benchmarks.
class SteppedClock final : public Clock {
public:
    double step = 1.0 / 60;
    std::chrono::seconds utcOffset{0};

    void SetNow(UtcTime now);

    double Tick() override;
    UtcTime Now() const override;
    std::chrono::seconds UtcOffset(UtcTime) const override { return utcOffset; }

private:
    UtcTime _start = std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + std::chrono::hours(10);
    std::chrono::duration<double> _elapsed{0};
};

Clock& GetClock();

/// Seconds of game time that this frame stands for.
float DeltaTime();

/// Seconds of game time since the engine started.
double GameTime();

}  // namespace Tessarune
