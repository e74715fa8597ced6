/*
 * Builds the palette strip along the bottom edge, with a scrolling row of color buttons and a
 * place for progress bars. BuildButton and BuildProgress make single items and are handed to
 * NumbersScroll as templates, so no button or bar exists when BuildNumbersStrip returns. The
 * ByNumbersUiManager on the panel holds the canvas group and the scroll.
 */
#include "coloring/ColoringConsts.h"
#include "preparation/view/ByNumbersUiManager.h"
#include "scenes/Widgets.h"
#include "scenes/preparation/Desk.h"

namespace Tessarune::Scenes {
namespace {

using namespace Coloring::ColoringConsts;
using namespace Preparation;
using namespace Theme;
using namespace Widgets;

constexpr float kEndPadding = 18.5f;
constexpr float kDiscRim = 4;
constexpr float kRuleThickness = 4;
constexpr Vec2 kBarSize{900, 30};
constexpr Vec2 kPercentSize{160, 60};

ByNumbersPaletteButton& BuildButton(SceneObject& object) {
    object.rect().Place(Anchor::kCenter, {0, 0}, PaletteColorSize);
    // A disabled button stays fully opaque, so its color remains true.
    object.Add<Button>().disabledAlpha = 1;
    auto& button = object.Add<ByNumbersPaletteButton>();
    // Added before the disc so that it is drawn behind it. It is fully transparent to begin with.
    button.selectionImage = AddImage(object, "Shade", Color(kBlack).WithAlpha(0), kFullyRound);
    button.selectionImage->rect().Place(Anchor::kCenter, {0, 0}, SelectedPaletteProgressSize);
    button.colorImage =
        AddImage(object, "Disc", kWhite, kFullyRound).SetOutline(Color(kInk).WithAlpha(0.14f), kDiscRim);
    button.colorImage->rect().Place(Anchor::kCenter, {0, 0}, UnselectedPaletteColorSize);
    button.text = AddLabel(object, "Number", "", kHeading.In(kWhite));
    return button;
}

ColorProgressManager& BuildProgress(SceneObject& object) {
    auto& progress = object.Add<ColorProgressManager>();
    progress.canvasGroup = object.Add<CanvasGroup>();
    // A new bar is invisible and empty, so whoever uses it has to raise both the alpha and the
    // fill.
    progress.canvasGroup->SetAlpha(0);
    object.Add<UiImage>().SetCornerRadius(kFullyRound).SetColor(kLavenderPale);
    progress.progressImage = AddImage(object, "Fill", kViolet, kFullyRound).SetFillAmount(0);
    progress.progressText = AddLabel(object, "Percent", "", kCaption).SetAlignment(Anchor::kLeft);
    // The label stands outside the bar: shifted right by its own width of 160 plus the gap, it
    // begins kSpaceS beyond the bar's right end.
    progress.progressText->rect().Place(Anchor::kRight, {kPercentSize.x + kSpaceS, 0}, kPercentSize);
    return progress;
}

}  // namespace

ByNumbersUiManager& BuildNumbersStrip(SceneObject& canvas) {
    UiImage& panel = AddCard(canvas, "Strip", 0);
    panel.rect().AlongBottom(kStripHeight);
    AddImage(panel.object(), "Rule", kLavender).rect().AlongTop(kRuleThickness);
    auto& ui = panel.object().Add<ByNumbersUiManager>();
    ui.canvasGroup = panel.object().Add<CanvasGroup>();
    // Called after canvasGroup is assigned, so that the manager already has its group.
    ui.ShowUi();

    ScrollView& view = AddScrollView(panel.object(), "Colors", Axis::Horizontal);
    view.rect().AlongBottom(PaletteColorSize.y, {.bottom = kSpaceM});
    // The content takes the view's full height and hangs on its middle. With the fitter working on
    // the width alone, a short palette is centred and a long one grows to both sides.
    view.content->SetAnchors(Anchor::kBottom, Anchor::kTop).SetPivot(Anchor::kCenter);
    view.content->object().Add<LinearLayout>(Axis::Horizontal).padding = Insets::Sides(kEndPadding);
    view.content->object().Add<SizeFitter>(true, false);

    auto& strip = view.object().Add<NumbersScroll>();
    // The scaler is looked up on the canvas, so it must have been added before this function is
    // called.
    strip.canvasScaler = canvas.Get<Core::DeviceCanvasScaler>();
    strip.buttonTemplate = {"Color", BuildButton};
    strip.progressTemplate = {"Bar", BuildProgress};
    strip.progressesParent = AddGroup(panel.object(), "Progress").Place(Anchor::kTop, {0, -kSpaceM}, kBarSize).object();
    ui.numbersScroll = strip;
    return ui;
}

}  // namespace Tessarune::Scenes
