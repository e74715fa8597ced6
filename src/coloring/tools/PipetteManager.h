#pragma once

#include "coloring/model/GradientColor.h"
#include "engine/scene/Component.h"

namespace Tessarune::Coloring {

class ColoringFreeModeManager;
class PipetteSelector;
class PipetteTool;

/// Knows whether the pipette is on, and makes a picked colour the current fill. Lives as long as the scene.
class PipetteManager : public Component {
public:
    Handle<PipetteTool> pipette;
    Handle<PipetteSelector> pipetteSelector;

    /// The picture and the data are read through the mode, since a restart replaces the data.
    void Init(ColoringFreeModeManager& freeMode, std::function<void(bool)> onPipetteToggled,
              FillCallback onPipettedColorClick);

    /// Null before Init.
    ColoringFreeModeManager* freeMode() const { return _freeMode.get(); }

    bool IsPipetteActive() const { return _isPipetteActive; }
    /// Also true for the rest of the frame of a pick: the release that ends it is no tap.
    bool OwnsTouch() const;

    void SetPipetteState(bool state);
    void OnPipetteButtonClick();
    void DoPipette(GradientColor fill);

private:
    Handle<ColoringFreeModeManager> _freeMode;
    bool _isPipetteActive = false;
    double _pickedAt = -1;
    std::function<void(bool)> _onPipetteToggled;
    FillCallback _onPipettedColorClick;
};

}  // namespace Tessarune::Coloring
