#pragma once

#include <array>

#include "coloring/palettes/PaletteSaveData.h"
#include "engine/scene/SceneObject.h"

namespace Tessarune::Common {
class HorizontalScrollSnap;
}

namespace Tessarune::Coloring {

class ColoringFreeModeManager;
class FreeModePaletteButton;
class FreeModePaletteRaw;
class SwitchSubtypePaletteManager;
class SwitchTypePaletteManager;

/// The palette panel: one carousel of pages for each palette type, the choice of type, page and colour, and the
/// current tool. It builds its pages in Init and lives as long as the scene.
class FreeModePalette : public Component {
public:
    using PaletteType = Coloring::PaletteType;
    using PaletteSaveData = Coloring::PaletteSaveData;
    using Page = std::vector<Handle<FreeModePaletteButton>>;
    enum class ToolType { None = 0, Fill = 1, Pipette = 2 };

    static constexpr float timeToSwitch = 0.25f;
    static constexpr int kMyColorsCount = 14;

    Palettes palettes;
    Handle<ColoringFreeModeManager> freeManager;
    ObjectTemplate<FreeModePaletteButton> buttonTemplate;
    ObjectTemplate<FreeModePaletteRaw> pageTemplate;
    ObjectTemplate<FreeModePaletteRaw> texturePageTemplate;
    /// Holds a new page until its carousel adopts it.
    Handle<SceneObject> paletteRawParent;
    Handle<Common::HorizontalScrollSnap> myColorsPalettesScrollSnap;
    Handle<Common::HorizontalScrollSnap> basePalettesScrollSnap;
    Handle<Common::HorizontalScrollSnap> gradientPalettesScrollSnap;
    Handle<Common::HorizontalScrollSnap> artPalettesScrollSnap;
    Handle<Common::HorizontalScrollSnap> texturePalettesScrollSnap;
    Handle<SwitchTypePaletteManager> switchTypeManager;
    Handle<SwitchSubtypePaletteManager> switchSubtypeManager;
    Handle<SceneObject> parentPanel;
    /// Over the page strips and over the carousels; each catches input while the other side is being touched.
    Handle<UiRect> subtypesTouchBlocker;
    Handle<UiRect> palettesTouchBlocker;

    /// The player last drove a carousel, not a strip, so the strip is the one to follow.
    bool isPaletteTouched = false;
    /// A strip is stepping toward a tapped cell.
    bool isSubtypeSpinned = false;
    ToolType CurrentTool = ToolType::None;

    /// `onClick` hears of every tapped fill. Only the first call counts.
    void Init(FillCallback onClick);
    bool palettesInitialized() const { return _palettesInitialized; }
    void InitDefaultPalette();

    // Fills

    /// White before the panel is set up.
    GradientColor GetCurColor() const;
    GradientColor SetInitValue(int colorId) const;
    /// Null when no palette has it.
    TexturePtr GetColorTextureByName(std::string_view textureName) const;
    int GetCurColorId() const { return StateOf(_currentPaletteType).colorId; }
    bool HasActivePaletteColor() const;
    void UnselectColors();
    void ClearPalette();
    /// Without the click of a tap.
    void SetCurrentFill(const GradientColor& fill);

    /// Newest first; empty before Init.
    std::span<const Handle<FreeModePaletteButton>> myPaletteColorsButtons() const;
    int currentMyColorId() const { return StateOf(PaletteType::MyColors).colorId; }
    void SetCurrentMyColorId(int colorId) { StateOf(PaletteType::MyColors).colorId = colorId; }

    // Pages

    int GetCurPaletteId() const { return GetCurrentPaletteIdByType(_currentPaletteType); }
    int GetCurrentPaletteIdByType(PaletteType type) const { return StateOf(type).pageId; }
    void SetCurrentPaletteIdByType(PaletteType type, int id);
    /// An empty one where the type has no such page, and for My colors.
    GradientPalette GetPaletteByTypeAndId(PaletteType type, int id) const;
    void GoToPalettePage(int id);
    void NextPalette();
    void PreviousPalette();

    // Types

    PaletteType currentPaletteType() const { return _currentPaletteType; }
    bool switchPaletteInProcessing() const { return _switchPaletteInProcessing; }
    void OnBasePaletteClick() { StartTypeSwitch(PaletteType::Basic); }
    void OnGradientPaletteClick() { StartTypeSwitch(PaletteType::Gradient); }
    void OnArtPaletteClick() { StartTypeSwitch(PaletteType::Art); }
    void OnTexturePaletteClick() { StartTypeSwitch(PaletteType::Texture); }
    void OnMyColorsPaletteClick() { StartTypeSwitch(PaletteType::MyColors); }
    void SwitchToBasePaletteImmediately(int pageId, int colorId) {
        SwitchToPaletteImmediately(PaletteType::Basic, pageId, colorId);
    }
    void SwitchToGradientPaletteImmediately(int pageId, int colorId) {
        SwitchToPaletteImmediately(PaletteType::Gradient, pageId, colorId);
    }
    void SwitchToArtPaletteImmediately(int pageId, int colorId) {
        SwitchToPaletteImmediately(PaletteType::Art, pageId, colorId);
    }
    void SwitchToTexturePaletteImmediately(int pageId, int colorId) {
        SwitchToPaletteImmediately(PaletteType::Texture, pageId, colorId);
    }
    void ReturnPreviousPaletteType() { StartTypeSwitch(_prevPaletteType); }

    // Tools

    void OnPipetteButtonClick();
    void SelectTool(ToolType tool) { CurrentTool = tool; }
    void ReturnFillTool() { CurrentTool = ToolType::Fill; }

    // The stored choice

    void SavePaletteData();
    void LoadPaletteData() { _paletteSaveData.Load(); }

    void OnCreated() override;

private:
    struct TypeState {
        std::vector<Page> pages;
        int pageId = 0;
        int colorId = 0;
    };

    TypeState& StateOf(PaletteType type) { return _states.at(static_cast<int>(type)); }
    const TypeState& StateOf(PaletteType type) const { return _states.at(static_cast<int>(type)); }
    Common::HorizontalScrollSnap& CarouselOf(PaletteType type) const;
    FreeModePaletteButton* CurrentButton() const;

    Routine SetUp();
    void BuildPage(PaletteType type, int count);
    void SetColorsInButtonsPaletteByTypeAndId(const std::vector<Page>& pages, int pageId) const;
    void RestoreStoredChoice();

    void OnColorClick(const GradientColor& fill, int pageId, int colorId, PaletteType type);
    void SelectCurColor();
    void OnSlidePaletteEnd(PaletteType type, int newId);
    void OnTouchPaletteScroll();
    void OnReleasePaletteScroll();

    void StartTypeSwitch(PaletteType newType);
    Routine SwitchTypePaletteCo(PaletteType newType);
    void SwitchToPaletteImmediately(PaletteType type, int pageId, int colorId);
    void HideAllPalettes(bool immediately);
    void ShowPalette(PaletteType type);

    FillCallback _onClick;
    std::array<TypeState, static_cast<int>(PaletteType::MyColors) + 1> _states;
    PaletteType _currentPaletteType = PaletteType::None;
    PaletteType _prevPaletteType = PaletteType::None;
    PaletteType _paletteTypeToSave = PaletteType::None;
    PaletteSaveData _paletteSaveData;
    /// The page on which a colour was tapped since its carousel or the type last began to change.
    std::optional<int> _pageOfFreshTap;
    bool _switchPaletteInProcessing = false;
    bool _palettesInitialized = false;
};

}  // namespace Tessarune::Coloring
