#pragma once

#include "preparation/view/NumbersScroll.h"

namespace Tessarune::Preparation {

/// The panel that holds the palette strip.
class ByNumbersUiManager : public Component {
public:
    Handle<NumbersScroll> numbersScroll;
    Handle<CanvasGroup> canvasGroup;
    bool isActiveUi = false;

    void Init(const ByNumbersData& data, const ByNumbersPaletteColors& info,
              NumbersScroll::ClickCallback onPaletteButtonClick);

    void ShowUi() { SetShown(true); }
    void HideUi() { SetShown(false); }

    /// Of the current colour.
    void SetProgress(const ByNumbersData& data);
    void AnimateProgress(const ByNumbersData& data);

private:
    void SetShown(bool shown);
};

}  // namespace Tessarune::Preparation
