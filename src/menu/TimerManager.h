#pragma once

#include "engine/base/Clock.h"
#include "engine/ui/Label.h"

namespace Tessarune::Menu {

/// Shows the time left until local midnight. It counts frame time, and reads the clock again only at midnight and on
/// return from the background.
class TimerManager : public Component {
public:
    Handle<Label> timerText;
    Action onDayChange;

    void InitTimerText();
    void UpdateTimerText();

    void OnCreated() override { InitTimerText(); }
    void OnUpdate() override;
    void OnAppPause(bool paused) override;

private:
    std::chrono::seconds Remaining() const;
    void ShowRemaining();

    LocalTime _today;
    LocalTime _tomorrow;
    // A float would lose minutes over a day of frames.
    double _seconds = 0;
    double _updateSecond = 0;
};

}  // namespace Tessarune::Menu
