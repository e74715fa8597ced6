/*
 * Moves a palette tab between its selected and deselected looks with short tweens of colour, alpha
 * and width. OnCreated caches the handles and OnStart reads the device kind, and both feed Show,
 * the one path behind Select and Deselect. On a tablet the My colors tab gets its label and width
 * once, in OnStart, and Show then leaves the two alone.
 */
#include "coloring/palettes/TypePaletteButton.h"

#include "core/audio/SoundsVibroManager.h"
#include "core/utils/DeviceUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kMyColorsTabletWidth = 290;

void FadeTo(Graphic& graphic, bool visible) {
    TweenRenderAlpha(graphic, visible ? 1 : 0, TypePaletteButton::timeToSwitch);
}

}  // namespace

void TypePaletteButton::OnCreated() {
    _image = object().Get<UiImage>();
    _icon = object().Child(0).GetInChildren<UiImage>();
    _text = object().GetInChildren<Label>();
}

void TypePaletteButton::OnStart() {
    _isTablet = DeviceUtils::IsTablet();
    if (_isTablet && type == PaletteType::MyColors) {
        _text->SetRenderAlpha(1);
        rect().roles.element->SetMinSize({kMyColorsTabletWidth, 0});
    }
    object().Get<Button>()->onClick.Add(*this, PlayClickSound);
}

void TypePaletteButton::Show(bool selected) {
    KillTweens(*_image);
    TweenColor(*_image, selected ? selectedButtonColor : deselectedButtonColor, timeToSwitch);
    KillTweens(*_text);
    TweenColor(*_text, selected ? selectedTextColor : deselectedTextColor, timeToSwitch);
    // Ends a running fade at its final alpha, so that a quick second tap does not start from a
    // half-faded icon.
    CompleteTweens(*_icon);
    FadeTo(*_icon, !selected);
    if (icon2) FadeTo(*icon2, selected);

    // Only My colors on a phone goes on: its label fades while its minimum width runs between 0
    // and 240.
    if (_isTablet || type != PaletteType::MyColors) return;
    FadeTo(*_text, selected);
    LayoutElement& element = *rect().roles.element;
    KillTweens(element);
    Tween::To(
        element, [&element] { return element.minSize(); }, [&element](Vec2 size) { element.SetMinSize(size); },
        Vec2(selected ? kMyColorsPhoneWidth : 0, 0), timeToSwitch);
}

}  // namespace Tessarune::Coloring
