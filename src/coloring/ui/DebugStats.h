#pragma once

#include <cstdint>

#include "engine/ui/Label.h"

namespace Tessarune::Coloring {

class ColoringFreeModeManager;

/// Fills in the debug panel for whoever works on the game: how long frames take, how many are drawn and with how many
/// draw calls, and how far the open picture is. It counts every frame and writes the values twice a second, but only
/// while its own rectangle is on the screen: a panel that is slid away changes nothing, so a still screen stays
/// undrawn.
class DebugStats : public Component {
public:
    Handle<ColoringFreeModeManager> freeMode;

    /// Milliseconds from one frame to the next, on average.
    Handle<Label> frameTime;
    /// In the last frame that was drawn.
    Handle<Label> drawCalls;
    /// Of the frames that ran.
    Handle<Label> framesDrawn;
    /// Of the regions that can be coloured.
    Handle<Label> regionsFilled;
    Handle<Label> progress;

    /// After the tweens, which slide the panel, and before the layout.
    void OnLateUpdate() override;

private:
    bool IsOnScreen() const;
    void ShowValues();

    double _sampleSeconds = 0;
    int _framesRun = 0;
    std::uint64_t _framesDrawnBefore = 0;
    bool _wasOnScreen = false;
};

}  // namespace Tessarune::Coloring
