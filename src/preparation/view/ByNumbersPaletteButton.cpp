/*
 * Shows one colour of the strip and animates its disc and shade. A tap only reports the button's
 * id through onPaletteButtonClick; the selection comes back from the owner through SetSelectState,
 * which starts tweens when the state really changes. SetInactive switches off the Button's
 * interactable flag, which IsActive reads, so a later deselection shrinks the disc to nothing
 * instead of to its unselected size.
 */
#include "preparation/view/ByNumbersPaletteButton.h"

#include "coloring/ColoringConsts.h"
#include "core/audio/SoundsVibroManager.h"
#include "engine/tween/Motion.h"

namespace Tessarune::Preparation {

using namespace Coloring::ColoringConsts;

namespace {

/// A disc that is selected first ducks to this size, and then springs up.
constexpr Vec2 kDuckedSize{130, 130};
constexpr float kDuckSeconds = 0.15f;
constexpr float kSpringSeconds = 0.75f;
constexpr float kDeselectSeconds = 0.5f;
// Three quarters of the time in which NumbersScroll::FinishColor collapses the whole button, so
// the disc is gone before its room has closed.
constexpr float kVanishSeconds = 0.75f * DisablingPaletteButtonTime;

constexpr Color kShade(0, 0, 0, 0.2f);
constexpr float kShadeInDelay = 0.2f;
constexpr float kShadeInSeconds = 0.25f;
constexpr float kShadeOutSeconds = 0.1f;

}  // namespace

void ByNumbersPaletteButton::Init(int buttonId, Color buttonColor) {
    _button = object().Get<Button>();
    _buttonId = buttonId;
    text->SetText(std::to_string(buttonId + 1));
    colorImage->SetColor(buttonColor);
    _button->onClick.Add(*this, [this] {
        PlayClickSound();
        onPaletteButtonClick(_buttonId);
    });
}

void ByNumbersPaletteButton::SetSelectState(bool state) {
    // The strip calls this on all its buttons at each click, so an unchanged state must not
    // restart the tweens.
    if (std::exchange(_isSelected, state) != state) OnSelectedChanged(state);
}

void ByNumbersPaletteButton::OnSelectedChanged(bool state) {
    UiRect& disc = colorImage->rect();
    // A quick change of selection would otherwise leave the old tweens, delayed ones included,
    // pulling at the same size and alpha.
    KillTweens(disc);
    KillTweens(*selectionImage);
    if (state) {
        TweenSizeDelta(disc, kDuckedSize, kDuckSeconds).SetEase(Ease::InOutBack);
        // The delay equals the ducking time, so the spring starts from the ducked size and ends
        // 0.15 + 0.75 = 0.9 seconds after the selection.
        TweenSizeDelta(disc, SelectedPaletteColorSize, kSpringSeconds).SetEase(Ease::OutBack).SetDelay(kDuckSeconds);
        TweenAlpha(*selectionImage, kShade.a, kShadeInSeconds).SetDelay(kShadeInDelay);
        return;
    }
    const Tween shrink = IsActive() ? TweenSizeDelta(disc, UnselectedPaletteColorSize, kDeselectSeconds)
                                    : TweenSizeDelta(disc, {0, 0}, kVanishSeconds);
    shrink.SetEase(Ease::OutCirc);
    TweenAlpha(*selectionImage, 0, kShadeOutSeconds);
}

void ByNumbersPaletteButton::SetSelected() {
    // Sets the flag without OnSelectedChanged, so a following SetSelectState(true) finds no change
    // and animates nothing.
    _isSelected = true;
    colorImage->rect().SetSizeDelta(SelectedPaletteColorSize);
    selectionImage->SetColor(kShade);
}

void ByNumbersPaletteButton::SetInactive() {
    _button->SetInteractable(false);
    TweenAlpha(*text, 0, kVanishSeconds);
    // The colour may be finished while its disc is still springing up.
    KillTweens(colorImage->rect());
    TweenSizeDelta(colorImage->rect(), {0, 0}, kVanishSeconds);
}

}  // namespace Tessarune::Preparation
