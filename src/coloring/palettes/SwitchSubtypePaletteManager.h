#pragma once

#include "coloring/palettes/SubtypePaletteSwitcher.h"

namespace Tessarune::Coloring {

/// The panel of the four page strips: it shows that of the current type, and passes requests on to the strip of a
/// type. A request for a type without a strip does nothing. Lives as long as the scene.
class SwitchSubtypePaletteManager : public Component {
public:
    static constexpr float timeToSwitch = 0.25f;
    /// A tablet stretches the panel sideways by this much.
    static constexpr float kTabletStretch = 1.5f;

    Handle<FreeModePalette> freeModePalette;
    Handle<CanvasGroup> canvasGroup;
    Handle<SubtypePaletteSwitcher> baseSwitcher;
    Handle<SubtypePaletteSwitcher> gradientSwitcher;
    Handle<SubtypePaletteSwitcher> artSwitcher;
    Handle<SubtypePaletteSwitcher> textureSwitcher;

    /// Null for None and MyColors.
    SubtypePaletteSwitcher* SwitcherOf(PaletteType type) const;

    /// Fades the shown strip out, then that of the type in.
    void SwitchSubtypesPanel(PaletteType type, bool isRestoringCellsPosition);
    void ShowSubtypesPanel(PaletteType type, bool isRestoringCellsPosition);
    void HideCurrentPanel() { Forward(_curTypeActive, &SubtypePaletteSwitcher::HideSubtypesPanel); }
    /// Fades the whole panel.
    void ShowPanel(bool show, float duration);

    /// Puts the strip on the palette's current page of its type.
    void SwitchSelectedSubtypeCell(PaletteType type, bool isInstantly);
    void NextCell(PaletteType type) { Forward(type, &SubtypePaletteSwitcher::NextCell); }
    void PreviousCell(PaletteType type) { Forward(type, &SubtypePaletteSwitcher::PreviousCell); }
    void SetCell(PaletteType type, int id) { Forward(type, &SubtypePaletteSwitcher::SetCell, id); }
    void GoToCell(PaletteType type, int id) { Forward(type, &SubtypePaletteSwitcher::GoToCell, id); }
    void SelectCell(PaletteType type, int id) { Forward(type, &SubtypePaletteSwitcher::SelectCell, id); }
    void DeselectCell(PaletteType type, int id) { Forward(type, &SubtypePaletteSwitcher::DeselectCell, id); }
    void DeselectAllCells(PaletteType type) { Forward(type, &SubtypePaletteSwitcher::DeselectAllCells); }

    /// Both are -1 for a type without a strip.
    int GetCellsCount(PaletteType type) const;
    int GetStartingCellId(PaletteType type) const;

    void OnStart() override;

private:
    template <class Operation, class... Arguments>
    void Forward(PaletteType type, Operation operation, Arguments... arguments) {
        if (SubtypePaletteSwitcher* strip = SwitcherOf(type)) (strip->*operation)(arguments...);
    }

    Routine SwitchSubtypesPanelCo(PaletteType type, bool isRestoringCellsPosition);

    PaletteType _curTypeActive = PaletteType::Basic;
    RoutineHandle _switching;
};

}  // namespace Tessarune::Coloring
