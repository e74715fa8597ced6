/*
 * Counts down to local midnight from one clock reading plus the frame time added since, refreshing
 * the label about once a second.
 */
#include "menu/TimerManager.h"

namespace Tessarune::Menu {

using namespace std::chrono;

void TimerManager::InitTimerText() {
    _today = GetClock().LocalNow();
    _tomorrow = floor<days>(_today) + days(1);
    _seconds = _updateSecond = 0;
    ShowRemaining();
}

void TimerManager::UpdateTimerText() {
    _updateSecond = _seconds;
    // The cast in Remaining drops fractions towards zero, so the new day starts here only once a
    // full second past midnight has been counted.
    if (Remaining() >= seconds(0)) return ShowRemaining();
    InitTimerText();
    if (onDayChange) onDayChange();
}

void TimerManager::OnUpdate() {
    _seconds += DeltaTime();
    if (_seconds - _updateSecond > 1) UpdateTimerText();
}

void TimerManager::OnAppPause(bool paused) {
    if (!paused) InitTimerText();
}

seconds TimerManager::Remaining() const {
    return duration_cast<seconds>(_tomorrow - _today - duration<double>(_seconds));
}

void TimerManager::ShowRemaining() {
    // Exactly at midnight 24 hours remain, which the remainder turns into 00:00:00.
    const hh_mm_ss time(Remaining() % days(1));
    timerText->SetText(
        fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count()));
}

}  // namespace Tessarune::Menu
