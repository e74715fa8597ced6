#pragma once

#include "coloring/ColoringEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Preparation {

/// One numbered colour of the palette strip. Its object has a Button.
class ByNumbersPaletteButton : public Component {
public:
    /// The disc.
    Handle<UiImage> colorImage;
    /// The shade behind the disc of a selected button.
    Handle<UiImage> selectionImage;
    Handle<Label> text;
    Coloring::OnPaletteButtonClick onPaletteButtonClick;

    void Init(int buttonId, Color buttonColor);

    /// False once its colour is finished.
    bool IsActive() const { return _button->IsInteractable(); }
    bool IsSelected() const { return _isSelected; }

    /// Both animate a change.
    void SetSelectState(bool state);
    void SetSelectState(int currentSelectedId) { SetSelectState(currentSelectedId == _buttonId); }
    virtual void OnSelectedChanged(bool state);
    /// At once.
    virtual void SetSelected();
    void SetInactive();

private:
    Handle<Button> _button;
    int _buttonId = 0;
    bool _isSelected = false;
};

}  // namespace Tessarune::Preparation
