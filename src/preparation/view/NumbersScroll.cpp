/*
 * Builds the palette strip and keeps its selection, progress bars and finished colours in step.
 * Buttons and bars sit in two vectors of equal length indexed by colour id, with empty slots for
 * colours that were complete at Init. A tap and ClickOnColor both raise the button's event, which
 * leads to OnButtonClick: it moves the selection, tells the owner and then swaps the bars.
 * Finishing a colour makes its button inactive, and the search for the next colour relies on that.
 */
#include "preparation/view/NumbersScroll.h"

#include "coloring/ColoringConsts.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace Tessarune::Preparation {
namespace {

constexpr Color32 kDarkNumberColor{88, 93, 121, 255};
/// The room at the strip's two ends together.
constexpr float kStripPadding = 37;
// Ids start at 0, so this matches no button and UnselectButtonsExcept deselects them all.
constexpr int kNoColor = -1;

template <class T>
void DestroyEach(const std::vector<Handle<T>>& components) {
    for (const Handle<T>& component : components) {
        if (component) component->object().DestroyNow();
    }
}

}  // namespace

void NumbersScroll::Init(const ByNumbersData& data, const ByNumbersPaletteColors& info, ClickCallback onClick) {
    _onClick = std::move(onClick);
    const auto colors = data.GetUniqueColors();
    // Sized for all colours and not just the unfinished ones, so that a colour id is always the
    // index.
    _paletteButtons.assign(colors.size(), nullptr);
    _colorProgresses.assign(colors.size(), nullptr);

    float width = kStripPadding;
    for (int colorId = 0; colorId < ColorCount(); ++colorId) {
        if (data.IsColorComplete(colorId)) continue;
        if (progressesParent) CreateProgress(colorId, colors[colorId]);
        // The colour info may be shorter than the palette; a colour beyond its end keeps the
        // template's number colour.
        CreateButton(colorId, colors[colorId], colorId < std::ssize(info.colors) && info.colors[colorId].isBlack);
        width += Coloring::ColoringConsts::PaletteColorSize.x;
    }
    RebuildLayoutNow(content());

    const float excess = width - canvasScaler->GetCanvasWidth();
    // The content is centred, so a strip that is too wide sticks out equally on both sides, and
    // moving it right by half the excess brings its left end into view. A strip of 1300 on a
    // canvas of 1000 moves by 150.
    if (refreshPosition && excess > 0) StartRoutine(ScrollAfterLayout(std::floor(excess / 2)));
}

void NumbersScroll::CreateProgress(int colorId, Color color) {
    _colorProgresses[colorId] = progressTemplate.Instantiate(*progressesParent, false);
    _colorProgresses[colorId]->SetColor(color);
}

void NumbersScroll::CreateButton(int colorId, Color color, bool hasDarkNumber) {
    ByNumbersPaletteButton& button = buttonTemplate.Instantiate(content().object());
    button.object().SetName(std::to_string(colorId + 1));
    button.Init(colorId, color);
    if (hasDarkNumber) button.text->SetColor(kDarkNumberColor);
    button.onPaletteButtonClick.Add(*this, &NumbersScroll::OnButtonClick);
    _paletteButtons[colorId] = button;
}

Routine NumbersScroll::ScrollAfterLayout(float offset) {
    // The position is set only in the next frame, once the layout of this one is over.
    co_await EndOfFrame();
    co_await NextFrame();
    content().SetAnchoredPosition({offset, 0});
}

void NumbersScroll::RemoveAllButtons() {
    DestroyEach(_paletteButtons);
    RebuildLayoutNow(content());
}

void NumbersScroll::RemoveAllProgresses() {
    DestroyEach(_colorProgresses);
}

UiRect& NumbersScroll::content() const {
    return *object().Get<ScrollView>()->content;
}

void NumbersScroll::OnButtonClick(int colorId) {
    // The buttons change before the callback runs, so the owner already finds the new selection in
    // place.
    UnselectButtonsExcept(colorId);
    if (_onClick) _onClick(colorId);
    // All bars are deselected first, the clicked one too; SetSelected then shows that one again,
    // so clicking the selected colour keeps its bar.
    for (const Handle<ColorProgressManager>& progress : _colorProgresses) {
        if (progress) progress->SetDeselected();
    }
    if (ColorProgressManager* progress = ProgressOf(colorId)) progress->SetSelected();
}

void NumbersScroll::SetPaletteProgress(int buttonId, float amount) {
    if (ColorProgressManager* progress = ProgressOf(buttonId)) progress->SetProgress(amount);
}

void NumbersScroll::AnimatePaletteProgress(int buttonId, float amount) {
    if (ColorProgressManager* progress = ProgressOf(buttonId)) progress->AnimateProgress(amount);
}

void NumbersScroll::SelectPaletteButton(int selectedId) {
    // Leaves the other buttons and bars as they are, so it suits a strip where nothing is selected
    // yet. An id outside the palette throws.
    if (const auto& button = _paletteButtons.at(selectedId)) button->SetSelected();
    if (ColorProgressManager* progress = ProgressOf(selectedId)) progress->SetSelected();
}

void NumbersScroll::UnselectButtonsExcept(int selectedId) {
    for (const Handle<ByNumbersPaletteButton>& button : _paletteButtons) {
        if (button) button->SetSelectState(selectedId);
    }
}

void NumbersScroll::UnselectButtons() {
    UnselectButtonsExcept(kNoColor);
}

void NumbersScroll::ClickOnColor(int buttonId) {
    // Raises the palette event directly and so passes by the Button's onClick, where the sound is
    // played. The colour must have a button.
    _paletteButtons.at(buttonId)->onPaletteButtonClick(buttonId);
}

void NumbersScroll::FinishColor(int buttonId) {
    ByNumbersPaletteButton& button = *_paletteButtons.at(buttonId);
    button.SetInactive();
    TweenSizeDelta(button.rect(), {0, 0}, Coloring::ColoringConsts::DisablingPaletteButtonTime).SetEase(Ease::OutSine);
}

bool NumbersScroll::ClickOnNextColor(int buttonId) {
    const bool looksLeft = WasLastActive(buttonId);
    // To the right the search wraps round and tries each other colour once; to the left it stops
    // at colour 0. With five colours of which only 0 and 3 are unfinished, a search from 1 tries 2
    // and takes 3, and one from 4 looks left and takes 3 as well.
    const int candidates = looksLeft ? buttonId : ColorCount() - 1;
    for (int distance = 1; distance <= candidates; ++distance) {
        const int colorId = looksLeft ? buttonId - distance : (buttonId + distance) % ColorCount();
        if (!IsUnfinished(colorId)) continue;
        ClickOnColor(colorId);
        return true;
    }
    return false;
}

bool NumbersScroll::FinishAndClickOnNextColor(int buttonId) {
    // Must come before the search: WasLastActive counts the colour itself, and while it is
    // unfinished the search would never turn left.
    FinishColor(buttonId);
    return ClickOnNextColor(buttonId);
}

bool NumbersScroll::WasLastActive(int id) const {
    for (int colorId = id; colorId < ColorCount(); ++colorId) {
        if (IsUnfinished(colorId)) return false;
    }
    return true;
}

ColorProgressManager* NumbersScroll::ProgressOf(int colorId) const {
    // Callers may pass any id: one out of range, or a colour without a button, gives null and they
    // do nothing.
    const bool hasButton = colorId >= 0 && colorId < ColorCount() && _paletteButtons[colorId];
    return hasButton ? _colorProgresses[colorId].get() : nullptr;
}

bool NumbersScroll::IsUnfinished(int colorId) const {
    const Handle<ByNumbersPaletteButton>& button = _paletteButtons.at(colorId);
    return button && button->IsActive();
}

}  // namespace Tessarune::Preparation
