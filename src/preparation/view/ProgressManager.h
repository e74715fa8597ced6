#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Preparation {

/// A progress bar with its percentage. One that is animated to the end hides itself there.
class ProgressManager : public Component {
public:
    Handle<UiImage> progressImage;
    Handle<Label> progressText;
    Handle<CanvasGroup> canvasGroup;

    /// From 0 to 1.
    void SetProgress(float amount);
    void AnimateProgress(float amount);
    /// Hides it, unless it is on its way to the end.
    void Deselect();

    void OnStart() override { Show(_currentAmount); }

private:
    void Show(float amount);
    void Hide();

    float _currentAmount = 0;
    Tween _tweener;
    bool _shouldDeselect = true;
};

/// The bar of one palette colour, which shows while that colour is selected.
class ColorProgressManager : public ProgressManager {
public:
    void SetSelected();
    void SetDeselected();
    void SetColor(Color color) { progressImage->SetColor(color); }

private:
    bool _isSelected = false;
};

}  // namespace Tessarune::Preparation
