/*
 * Builds the pipette's loupe and the colour wheel dialog, and connects their parts to the
 * components that run them. In the dialog, the wheel's manager is the centre: it knows its knob,
 * both sliders and the result swatch, and the sliders report their changes to it. "Add" calls the
 * dialog's right-button handler, and the selector listens to the dialog's right-button event. The
 * selector also gets the wheel's manager, so BuildColorWheelDialog has to run before it can use
 * the wheel.
 */
#include "coloring/tools/ColorCircle.h"
#include "coloring/tools/ColorSelectorManager.h"
#include "coloring/tools/ColorSlider.h"
#include "coloring/tools/PipetteSelector.h"
#include "core/dialogs/SimpleDialogs.h"
#include "core/ui/NativeBackObjectUI.h"
#include "scenes/Widgets.h"
#include "scenes/coloring/PaletteGraphics.h"
#include "scenes/coloring/PaletteParts.h"

namespace Tessarune::Scenes {
namespace {

using namespace Coloring;
using namespace Theme;
using namespace Widgets;

constexpr float kLoupeDiameter = 250;
constexpr float kLoupeFrame = 20;
constexpr float kWheelDiameter = 800;
constexpr float kKnobDiameter = 104;
constexpr float kKnobFrame = 14;
constexpr float kTrackHeight = 56;
constexpr float kSliderHeight = 170;
constexpr Color kHairline = Color(kInk).WithAlpha(0.16f);
constexpr Shadow kKnobShadow{Color(kInk).WithAlpha(0.4f), 24, {0, -4}};

// Serves as the wheel's knob and as the handle of both sliders, so a change of size here also
// moves the slider's insets, which are derived from kKnobDiameter.
UiImage& AddKnob(SceneObject& parent, std::string name) {
    UiImage& knob = AddImage(parent, std::move(name), kWhite, kFullyRound);
    knob.SetOutline(kWhite, kKnobFrame).SetShadow(kKnobShadow);
    knob.rect().Place(Anchor::kCenter, {0, 0}, Vec2(kKnobDiameter));
    return knob;
}

ColorCircleManager& AddWheel(SceneObject& card) {
    // The card's column stretches this row; the wheel inside keeps its 800 by 800 and stays round.
    SceneObject& row = AddGroup(card, "WheelRow").object();
    LayoutOf(row).SetPreferredSize({-1, kWheelDiameter + kSpaceS});
    SceneObject& object = AddGroup(row, "Wheel").Place(Anchor::kCenter, {0, 0}, Vec2(kWheelDiameter)).object();
    object.Add<HueWheelImage>().SetCornerRadius(kFullyRound).SetShadow(kCardShadow).SetCatchesInput(true);
    auto& wheel = object.Add<ColorCircleManager>();

    UiImage& knobImage = AddKnob(object, "Knob");
    // The knob lies over the wheel and has a component of its own, so it must catch pointers
    // itself.
    knobImage.SetCatchesInput(true);
    auto& knob = knobImage.object().Add<ColorCircle>();
    // The manager and the knob refer to each other; both links are needed, here and at the end.
    knob.manager = wheel;
    knob.colorImage = knobImage;
    wheel.circle = knob;
    return wheel;
}

/// The track runs from `emptyEnd` to the wheel's hue.
ColorSlider& AddColorSlider(SceneObject& card, const std::string& name, Color emptyEnd) {
    SceneObject& row = AddGroup(card, name).object();
    LayoutOf(row).SetPreferredSize({-1, kSliderHeight});
    // The name is also the end of the translation key: "Saturation" reads "ColorWheel/Saturation".
    // Renaming a slider needs a matching key.
    AddLabel(row, "Label", Translate("ColorWheel/" + name), kCaption)
        .SetAlignment(Anchor::kLeft)
        .rect()
        .AlongTop(kSliderHeight - kKnobDiameter - kSpaceXs);

    // Inset by half a knob, 52 on each side, so that the handle stays within the row when its
    // centre reaches either end.
    UiRect& area = AddGroup(row, "Slider").AlongBottom(kKnobDiameter, Insets::Sides(kKnobDiameter / 2));
    area.hitMargin = kSpaceM;
    UiImage& track = AddImage(area.object(), "Track", kWhite, kFullyRound).SetOutline(kHairline, 3);
    // Undoes the inset of 52, so the track runs the full width of the row. Above and below, (104 -
    // 56) / 2 = 24 leaves a height of 56.
    track.rect().Fill(Insets::Sides(-kKnobDiameter / 2, (kKnobDiameter - kTrackHeight) / 2));
    // Mirrored, because a gradient starts from the material's colour.
    track.SetMaterial(Material::Create()).SetGradient(kWhite, emptyEnd, UiImage::Direction::Right);
    // Flips the track alone. The slider and its handle belong to the area, so they are not
    // mirrored.
    track.object().SetLocalScale({-1, 1});

    auto& slider = area.object().Add<Slider>();
    slider.handle = AddKnob(area.object(), "Handle").rect();
    // Sets the starting value without raising onValueChanged, which is meant for the wheel's
    // handlers.
    slider.SetValueWithoutNotify(1);

    auto& tint = area.object().Add<ColorSlider>();
    tint.background = track;
    tint.slider = slider;
    return tint;
}

}  // namespace

PipetteSelector& BuildPipetteLoupe(SceneObject& parent) {
    // Has no size: it marks a point, and the loupe is placed around that point. It starts
    // inactive.
    SceneObject& object = AddGroup(parent, "PipetteSelector", false).Place(Anchor::kCenter, {0, 0}, {0, 0}).object();
    UiImage& loupe = AddImage(object, "Loupe", kWhite, kFullyRound).SetMaterial(Material::Create());
    loupe.SetShadow(kRaisedShadow).SetOutline(kWhite, kLoupeFrame);
    // The loupe's lower edge lies kSpaceM below the point, so nearly the whole loupe rises above
    // it.
    loupe.rect().Place(Anchor::kBottom, {0, -kSpaceM}, Vec2(kLoupeDiameter));
    // The inset equals the white frame's width, so this line follows the frame's inner edge.
    AddImage(loupe.object(), "InnerRim", kHairline, kFullyRound).SetRing(3).rect().Fill(Insets::All(kLoupeFrame));
    AddImage(loupe.object(), "OuterRim", kInk, kFullyRound).SetRing(6);

    UiImage& badge = AddImage(loupe.object(), "Badge", kInk, kFullyRound);
    badge.rect().Place(Anchor::kBottom, {0, -kSpaceS}, Vec2(kIconSize));
    AddIcon(badge.object(), "Icon", "colorize", kWhite, kSpaceL);

    auto& selector = object.Add<PipetteSelector>();
    selector.selectorImage = loupe;
    return selector;
}

Dialogs::DialogManager& BuildColorWheelDialog(SceneObject& canvas, ColorSelectorManager& selector) {
    const DialogFrame frame = AddDialogFrame(canvas, "ColorWheel");
    auto& dialog = frame.root.Add<Dialogs::ColorSelectorDialog>();
    dialog.backImage = frame.backImage;
    frame.root.Add<Core::NativeBackObjectUI>(Core::UIObjectType::Dialog_SelectorColor);

    AddLabel(frame.card, "Title", Translate("ColorWheel/Title"), kTitle);
    ColorCircleManager& wheel = AddWheel(frame.card);
    // The wheel needs each slider before the slider's event is connected. White is the empty end
    // for saturation, black for brightness.
    wheel.saturationSlider = AddColorSlider(frame.card, "Saturation", kWhite);
    wheel.saturationSlider->slider->onValueChanged.Add(wheel, &ColorCircleManager::OnSaturationChange);
    wheel.valueSlider = AddColorSlider(frame.card, "Brightness", kBlack);
    wheel.valueSlider->slider->onValueChanged.Add(wheel, &ColorCircleManager::OnValueChange);

    SceneObject& footer = AddGroup(frame.card, "Footer").object();
    // The swatch and the button stand at the bottom, so the extra kSpaceS separates them from the
    // slider above.
    LayoutOf(footer).SetPreferredSize({-1, kTouchTarget + kSpaceS});
    auto& result = AddGroup(footer, "Result").object().Add<SwatchImage>(kTouchTarget);
    result.SetCornerRadius(kFullyRound).rect().Place(Anchor::kBottomLeft, {0, 0}, Vec2(kTouchTarget));
    wheel.finalColor = result;

    Button& add = AddButton(footer, "Add", Translate("ColorWheel/Add"), ButtonStyle::Primary, "add");
    // Replaces the button's own centred size: it fills the footer from kSpaceM beside the swatch
    // to the right edge.
    add.rect().AlongBottom(kTouchTarget, {.left = kTouchTarget + kSpaceM});
    add.onClick.Add(dialog, &Dialogs::DialogManager::OnRightButtonCLick);
    dialog.onRightButtonClick.Add(selector, &ColorSelectorManager::OnAddColorButtonClick);
    AddCloseButton(frame.card).onClick.Add(dialog, &Dialogs::DialogManager::CloseDialog);

    selector.circleManager = wheel;
    return dialog;
}

}  // namespace Tessarune::Scenes
