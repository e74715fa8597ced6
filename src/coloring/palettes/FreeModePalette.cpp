/*
 * Builds the pages of colour buttons and keeps one current type, with a page and a colour
 * remembered for each type. Init starts SetUp, which builds every page, waits for the end of the
 * frame and then restores the stored type and page. After that, taps enter through OnColorClick,
 * swipes through OnSlidePaletteEnd and type changes through SwitchTypePaletteCo. The last two end
 * in SelectCurColor, which marks a button and sets the current fill without the click callback. A
 * type switch takes two waits, and `_switchPaletteInProcessing` holds off another switch, the
 * pipette and taps on other types meanwhile.
 */
#include "coloring/palettes/FreeModePalette.h"

#include "coloring/ColoringFreeModeManager.h"
#include "coloring/palettes/FreeModePaletteButton.h"
#include "coloring/palettes/SwitchSubtypePaletteManager.h"
#include "coloring/palettes/SwitchTypePaletteManager.h"
#include "coloring/tools/PipetteManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/carousel/HorizontalScrollSnap.h"
#include "engine/tween/Motion.h"

namespace Tessarune::Coloring {
namespace {

// Local height at which a carousel is out of view; ShowPalette brings it back to 0.
constexpr float kHiddenY = -750;

/// Of an odd number of buttons, a texture page has the longer row on top and every other page below.
int TopRowLength(PaletteType type, int buttonCount) {
    // Of 7 buttons, a texture page puts 4 on top and 3 below, and another page 3 on top and 4
    // below.
    return buttonCount / 2 + (type == PaletteType::Texture ? 1 : 0);
}

}  // namespace

// Set-up

void FreeModePalette::OnCreated() {
    for (const PaletteType type : kAssetPaletteTypes) {
        Common::HorizontalScrollSnap& carousel = CarouselOf(type);
        // Forgetting the tap at the start of a slide means that only a tap made during the slide
        // can still count as fresh at its end.
        carousel.OnSelectionChangeStartEvent.Add(*this, [this] { _pageOfFreshTap.reset(); });
        carousel.OnSelectionChangeEndEvent.Add(*this, [this, type](int page) { OnSlidePaletteEnd(type, page); });
        carousel.OnTuchScroll.Add(*this, &FreeModePalette::OnTouchPaletteScroll);
        carousel.OnReleaseScroll.Add(*this, &FreeModePalette::OnReleasePaletteScroll);
    }
}

Common::HorizontalScrollSnap& FreeModePalette::CarouselOf(PaletteType type) const {
    switch (type) {
        case PaletteType::Gradient:
            return *gradientPalettesScrollSnap;
        case PaletteType::Art:
            return *artPalettesScrollSnap;
        case PaletteType::Texture:
            return *texturePalettesScrollSnap;
        case PaletteType::MyColors:
            return *myColorsPalettesScrollSnap;
        // Covers None as well as Basic, so a carousel is found even before a type has been chosen.
        default:
            return *basePalettesScrollSnap;
    }
}

void FreeModePalette::Init(FillCallback onClick) {
    // SetUp builds the My colors page before any other, so its buttons show that set-up has
    // already begun.
    if (!myPaletteColorsButtons().empty()) return;
    _onClick = std::move(onClick);
    StartRoutine(SetUp());
}

Routine FreeModePalette::SetUp() {
    BuildPage(PaletteType::MyColors, kMyColorsCount);
    // BuildPage colours only the asset types, so these buttons get their first colour here.
    for (const auto& button : myPaletteColorsButtons()) button->SetNewColor(GradientColor(kWhite));
    for (const PaletteType type : kAssetPaletteTypes) {
        for (const GradientPalette& page : palettes.OfType(type)) BuildPage(type, static_cast<int>(page.colors.size()));
        CarouselOf(type).InitInfiniteScroll();
        switchSubtypeManager->SetCell(type, 0);
    }
    co_await EndOfFrame();

    RestoreStoredChoice();
    for (const PaletteType type : kAssetPaletteTypes) switchSubtypeManager->SwitcherOf(type)->UpdateViewCells();
    // Restoring sets the type and the ids; the button is marked and the current fill set only
    // here.
    SelectCurColor();
    _palettesInitialized = true;
}

void FreeModePalette::BuildPage(PaletteType type, int count) {
    std::vector<Page>& pages = StateOf(type).pages;
    // Pages are built in the order of the palette list, so this index also finds the page's
    // colours there.
    const int pageId = static_cast<int>(pages.size());

    const auto& recipe = type == PaletteType::Texture ? texturePageTemplate : pageTemplate;
    FreeModePaletteRaw& raw = recipe.Instantiate(*paletteRawParent);
    if (IsAssetType(type)) raw.object().SetName(fmt::format("{} {}", raw.object().name(), pageId));
    CarouselOf(type).AddChild(raw.object());

    // The reference stays good through the loop because no other page is added meanwhile.
    Page& page = pages.emplace_back();
    for (int colorId = 0; colorId < count; ++colorId) {
        const auto& row = colorId < TopRowLength(type, count) ? raw.topRowPalette : raw.botRowPalette;
        FreeModePaletteButton& button = buttonTemplate.Instantiate(row->object());
        button.object().SetName(std::to_string(colorId));
        button.SetButtonId(pageId, colorId);
        button.SetButtonType(type);
        button.Init(Bind(std::bind_front(&FreeModePalette::OnColorClick, this)));
        button.OnTouchButton.Add(*this, &FreeModePalette::OnTouchPaletteScroll);
        button.OnReleaseButton.Add(*this, &FreeModePalette::OnReleasePaletteScroll);
        page.emplace_back(button);
    }
    // Must follow the loop, since the colouring reads the type and the colour ids from the
    // finished buttons.
    if (IsAssetType(type)) SetColorsInButtonsPaletteByTypeAndId(pages, pageId);
}

void FreeModePalette::SetColorsInButtonsPaletteByTypeAndId(const std::vector<Page>& pages, int pageId) const {
    // The type is read from the first button of the first page. If that page is empty, the type is
    // unknown and the requested page keeps its colours.
    const PaletteType type = pages.front().empty() ? PaletteType::None : pages.front().front()->type();
    if (type == PaletteType::None) return Log::Warning("The palette type is not specified.");
    const GradientPalette palette = GetPaletteByTypeAndId(type, pageId);
    for (const auto& button : pages.at(pageId)) button->SetNewColor(palette.colors.at(button->colorId()));
}

void FreeModePalette::InitDefaultPalette() {
    CurrentTool = ToolType::Fill;
    SwitchToBasePaletteImmediately(0, 0);
}

// The stored choice

void FreeModePalette::RestoreStoredChoice() {
    LoadPaletteData();
    if (_paletteSaveData.paletteType == PaletteType::None) return InitDefaultPalette();
    try {
        CurrentTool = ToolType::Fill;
        // A stored page that is out of range becomes page 0 without an error, while a type outside
        // `_states` throws and leads to the default palette. The colour is not restored: it starts
        // at 0.
        SwitchToPaletteImmediately(_paletteSaveData.paletteType, _paletteSaveData.palettePageId, 0);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        InitDefaultPalette();
    }
}

void FreeModePalette::SavePaletteData() {
    // Stores the asset type last shown, not the current type: going from Art to My colors and then
    // saving still stores Art with its page.
    _paletteSaveData.Save(_paletteTypeToSave, GetCurrentPaletteIdByType(_paletteTypeToSave));
}

// Fills

FreeModePaletteButton* FreeModePalette::CurrentButton() const {
    // The stored ids are not checked when they are set, so both are tested here. Null means that
    // no such button exists, as before set-up.
    const TypeState& state = StateOf(_currentPaletteType);
    if (state.pageId < 0 || state.pageId >= std::ssize(state.pages)) return nullptr;
    const Page& page = state.pages[state.pageId];
    return state.colorId >= 0 && state.colorId < std::ssize(page) ? page[state.colorId].get() : nullptr;
}

GradientColor FreeModePalette::GetCurColor() const {
    const FreeModePaletteButton* button = CurrentButton();
    return button ? button->color() : GradientColor();
}

GradientColor FreeModePalette::SetInitValue(int /*colorId*/) const {
    return StateOf(PaletteType::Basic).pages.empty() ? GradientColor() : GetCurColor();
}

TexturePtr FreeModePalette::GetColorTextureByName(std::string_view textureName) const {
    for (const GradientPalette& page : palettes.texturePalettes) {
        for (const GradientColor& fill : page.colors) {
            if (fill.textureName == textureName) return fill.texture;
        }
    }
    return nullptr;
}

std::span<const Handle<FreeModePaletteButton>> FreeModePalette::myPaletteColorsButtons() const {
    const std::vector<Page>& pages = StateOf(PaletteType::MyColors).pages;
    if (pages.empty()) return {};
    // The span views the page itself, so it follows later colour changes and must not outlive the
    // panel.
    return pages.front();
}

bool FreeModePalette::HasActivePaletteColor() const {
    for (const TypeState& state : _states) {
        for (const Page& page : state.pages) {
            if (std::ranges::any_of(page, [](const auto& button) { return button->IsSelected(); })) return true;
        }
    }
    return false;
}

void FreeModePalette::UnselectColors() {
    for (const TypeState& state : _states) {
        for (const Page& page : state.pages) {
            for (const auto& button : page) button->SetSelectedState(false);
        }
    }
}

void FreeModePalette::ClearPalette() {
    isPaletteTouched = false;
    // Only the marks go; the type, page and colour ids stay, so GetCurColor still gives the same
    // button's colour.
    UnselectColors();
}

void FreeModePalette::SetCurrentFill(const GradientColor& fill) {
    // Without a manager or an open picture's data the fill is dropped silently.
    if (freeManager && freeManager->Data) freeManager->Data->CurrentGradient = fill;
}

void FreeModePalette::OnColorClick(const GradientColor& fill, int pageId, int colorId, PaletteType type) {
    // A carousel that is sliding away must not take the panel back to its type.
    if (_switchPaletteInProcessing && type != _currentPaletteType) return;

    // The ids are set before the callback runs, so GetCurColor already answers with the tapped
    // button there.
    _currentPaletteType = type;
    StateOf(type).pageId = pageId;
    StateOf(type).colorId = colorId;
    _pageOfFreshTap = pageId;
    // Clears the tapped button's mark too, so it must come before the callback, or a mark set
    // there would be lost.
    UnselectColors();
    if (_onClick) _onClick(fill);
}

// Settles the choice after a page or type change. Swiping from colour 5 on page 2 to page 3
// selects colour 0, but if colour 4 of page 3 was tapped during the slide, 4 stays. My colors is
// no asset type and keeps its colour id.
void FreeModePalette::SelectCurColor() {
    try {
        UnselectColors();
        TypeState& state = StateOf(_currentPaletteType);
        // A colour tapped while its page was still gliding in is the player's choice, and stays.
        if (IsAssetType(_currentPaletteType) && _pageOfFreshTap != state.pageId) state.colorId = 0;
        // Ids that lead to no button fall back to the first one; if that is missing too, nothing
        // is marked and the fill stays.
        if (!CurrentButton()) state.pageId = state.colorId = 0;

        if (FreeModePaletteButton* button = CurrentButton()) {
            button->SetSelectedState(true);
            SetCurrentFill(button->color());
        }
    } catch (const std::exception& error) {
        Log::Error("Error SelectCurColor. Message: {}", error.what());
    }
}

// Pages

void FreeModePalette::SetCurrentPaletteIdByType(PaletteType type, int id) {
    // My colors is left out, so its page id stays as it is.
    if (IsAssetType(type)) StateOf(type).pageId = id;
}

GradientPalette FreeModePalette::GetPaletteByTypeAndId(PaletteType type, int id) const {
    const auto pages = palettes.OfType(type);
    return id >= 0 && id < std::ssize(pages) ? pages[id] : GradientPalette();
}

void FreeModePalette::GoToPalettePage(int id) {
    if (!IsAssetType(_currentPaletteType)) return;
    CarouselOf(_currentPaletteType).GoToScreen(id);
    // The id is stored at once rather than when the slide ends, so GetCurPaletteId gives the
    // target page straight away.
    SetCurrentPaletteIdByType(_currentPaletteType, id);
}

void FreeModePalette::NextPalette() {
    if (!IsAssetType(_currentPaletteType)) return;
    CarouselOf(_currentPaletteType).NextScreen();
    // The page is read back from the carousel rather than counted up, because the scroll wraps
    // from the last page to the first.
    SetCurrentPaletteIdByType(_currentPaletteType, CarouselOf(_currentPaletteType).currentPage());
}

void FreeModePalette::PreviousPalette() {
    if (!IsAssetType(_currentPaletteType)) return;
    CarouselOf(_currentPaletteType).PreviousScreen();
    SetCurrentPaletteIdByType(_currentPaletteType, CarouselOf(_currentPaletteType).currentPage());
}

void FreeModePalette::OnSlidePaletteEnd(PaletteType type, int newId) {
    // The strip takes the shorter way round: one step after one swipe, across the wrap too, and more after several.
    if (isPaletteTouched) switchSubtypeManager->GoToCell(type, newId);
    SetCurrentPaletteIdByType(type, newId);
    // A carousel of another type may finish its slide after a switch; its page is noted but the
    // selection is left alone.
    if (type == _currentPaletteType) SelectCurColor();
}

void FreeModePalette::OnTouchPaletteScroll() {
    isPaletteTouched = true;
    subtypesTouchBlocker->catchesInput = true;
}

void FreeModePalette::OnReleasePaletteScroll() {
    // `isPaletteTouched` stays set on release, because the slide's end, which reads it, can come
    // later.
    subtypesTouchBlocker->catchesInput = false;
}

// Types

void FreeModePalette::StartTypeSwitch(PaletteType newType) {
    // The previous type is None until the first switch, so returning to it then leads to Basic.
    if (newType == PaletteType::None) newType = PaletteType::Basic;
    // A request during a running switch is dropped, not queued.
    if (!_switchPaletteInProcessing && newType != _currentPaletteType) StartRoutine(SwitchTypePaletteCo(newType));
}

Routine FreeModePalette::SwitchTypePaletteCo(PaletteType newType) {
    _switchPaletteInProcessing = true;
    // Lets a step of the old type's strip finish before the current type changes under it.
    if (const auto* strip = switchSubtypeManager->SwitcherOf(_currentPaletteType)) co_await strip->curentCoroutine();

    _prevPaletteType = std::exchange(_currentPaletteType, newType);
    _pageOfFreshTap.reset();
    switchTypeManager->SwitchTypeButton(newType);
    switchSubtypeManager->SwitchSubtypesPanel(newType, true);
    switchSubtypeManager->SwitchSelectedSubtypeCell(newType, false);
    HideAllPalettes(false);
    switchSubtypeManager->ShowPanel(newType != PaletteType::MyColors, timeToSwitch);
    // The old carousel gets this quarter of a second to leave before the new one enters, so a
    // switch takes at least half a second.
    co_await Seconds(timeToSwitch);

    ShowPalette(newType);
    co_await Seconds(timeToSwitch);

    SelectCurColor();
    _switchPaletteInProcessing = false;
}

void FreeModePalette::SwitchToPaletteImmediately(PaletteType type, int pageId, int colorId) {
    // StateOf throws here for an unknown type, before anything has changed. With 4 pages, a page
    // id of 6 becomes 0.
    if (pageId < 0 || pageId >= std::ssize(StateOf(type).pages)) pageId = 0;
    StateOf(type).pageId = pageId;
    StateOf(type).colorId = colorId;
    _currentPaletteType = type;

    HideAllPalettes(false);
    switchTypeManager->SwitchTypeButton(type);
    switchSubtypeManager->SwitchSubtypesPanel(type, false);
    // Must follow HideAllPalettes, which also starts hiding the carousel that is wanted.
    ShowPalette(type);
    switchSubtypeManager->SwitchSelectedSubtypeCell(type, true);
    CarouselOf(type).JumpToScreen(pageId);
}

void FreeModePalette::HideAllPalettes(bool immediately) {
    for (const auto& carousel : {myColorsPalettesScrollSnap, basePalettesScrollSnap, gradientPalettesScrollSnap,
                                 artPalettesScrollSnap, texturePalettesScrollSnap}) {
        KillTweens(carousel->object());
        // The tween can outlast the loop, so the callback holds its own copy of the handle.
        TweenLocalY(carousel->object(), kHiddenY, immediately ? 0 : timeToSwitch).OnComplete([carousel] {
            carousel->screensContainer().SetActive(false);
        });
    }
}

void FreeModePalette::ShowPalette(PaletteType type) {
    if (StateOf(type).pages.empty()) return;
    Common::HorizontalScrollSnap& carousel = CarouselOf(type);
    carousel.screensContainer().SetActive(true);
    // Stops a hide still under way, whose end would switch off the container just switched on.
    KillTweens(carousel.object());
    TweenLocalY(carousel.object(), 0, timeToSwitch);
    if (IsAssetType(type)) _paletteTypeToSave = type;
}

// Tools

void FreeModePalette::OnPipetteButtonClick() {
    if (_switchPaletteInProcessing) return;
    PlayClickSound();
    if (CurrentTool == ToolType::Pipette) return;
    // The manager runs while `CurrentTool` still names the previous tool.
    freeManager->pipetteManager->OnPipetteButtonClick();
    CurrentTool = ToolType::Pipette;
}

}  // namespace Tessarune::Coloring
