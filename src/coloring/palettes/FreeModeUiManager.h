#pragma once

#include "coloring/model/FreeModePreservationData.h"
#include "engine/scene/Component.h"

namespace Tessarune {
class Button;
class CanvasGroup;
}  // namespace Tessarune

namespace Tessarune::Core {
class DeviceCanvasScaler;
}

namespace Tessarune::Coloring {

class FreeModePalette;

/// The controls of the free mode as one group: the palette panel and the undo button. Lives as long as the scene.
class FreeModeUiManager : public Component {
public:
    Handle<Core::DeviceCanvasScaler> canvasScaler;
    Handle<FreeModePalette> palette;
    Handle<Button> undo;
    /// Kept hidden: redo is not offered.
    Handle<Button> redo;
    Handle<CanvasGroup> canvasGroup;

    Event<bool> onVisibleUiChanged;

    bool isActiveUi() const { return _isActiveUi; }
    void ShowUi() { SetVisible(true); }
    void HideUi() { SetVisible(false); }

    void Init(FillCallback onPaletteButtonClick);
    /// Brings the undo button in line with the record, and returns the fill to start with.
    GradientColor SetInitValue(int colorId, const FreeModePreservationData& data);
    void UpdateUndoRedo(const FreeModePreservationData& data);

private:
    void SetVisible(bool visible);

    bool _isActiveUi = false;
};

}  // namespace Tessarune::Coloring
