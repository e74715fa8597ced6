#pragma once

#include "core/layout/DeviceCanvasScaler.h"
#include "engine/scene/SceneObject.h"
#include "preparation/model/ByNumbersData.h"
#include "preparation/view/ByNumbersPaletteButton.h"
#include "preparation/view/ProgressManager.h"

namespace Tessarune::Preparation {

/// The strip of numbered colours and their progress bars: one of each for every colour that has regions left. Its
/// object has a scroll view as wide as the canvas, with centred content. Ids are colour ids.
class NumbersScroll : public Component {
public:
    using ClickCallback = std::function<void(int colorId)>;

    /// Init scrolls a strip that is wider than the canvas to its first button.
    bool refreshPosition = true;
    ObjectTemplate<ByNumbersPaletteButton> buttonTemplate;
    Handle<Core::DeviceCanvasScaler> canvasScaler;
    ObjectTemplate<ColorProgressManager> progressTemplate;
    /// Without it there are no bars.
    Handle<SceneObject> progressesParent;

    void Init(const ByNumbersData& data, const ByNumbersPaletteColors& info, ClickCallback onClick);
    void RemoveAllButtons();
    void RemoveAllProgresses();

    UiRect& content() const;

    void SetPaletteProgress(int buttonId, float amount);
    void AnimatePaletteProgress(int buttonId, float amount);

    /// At once, and without the callback.
    void SelectPaletteButton(int selectedId);
    void UnselectButtonsExcept(int selectedId);
    void UnselectButtons();
    /// As a tap does, but silently.
    void ClickOnColor(int buttonId);

    /// The button collapses and the strip closes the gap.
    void FinishColor(int buttonId);
    /// Selects the nearest unfinished colour to the right, else to the left. False when there is none.
    bool ClickOnNextColor(int buttonId);
    bool FinishAndClickOnNextColor(int buttonId);
    /// No unfinished colour from this one on.
    bool WasLastActive(int id) const;

private:
    void CreateProgress(int colorId, Color color);
    void CreateButton(int colorId, Color color, bool hasDarkNumber);
    void OnButtonClick(int colorId);
    Routine ScrollAfterLayout(float offset);
    ColorProgressManager* ProgressOf(int colorId) const;
    bool IsUnfinished(int colorId) const;
    int ColorCount() const { return static_cast<int>(_paletteButtons.size()); }

    std::vector<Handle<ByNumbersPaletteButton>> _paletteButtons;
    std::vector<Handle<ColorProgressManager>> _colorProgresses;
    ClickCallback _onClick;
};

}  // namespace Tessarune::Preparation
