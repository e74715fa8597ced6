#pragma once

#include "coloring/palettes/Palettes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PagedView.h"

namespace Tessarune::Coloring {

class FreeModePalette;
class SubtypePaletteCell;

/// The page strip of one palette type, beside a PagedView and a CanvasGroup on the same object. Each page of the view
/// holds the cell of one palette page. While the player drives the strip, the palette's carousel follows it.
class SubtypePaletteSwitcher : public Component {
public:
    static constexpr float timeToSwitch = 0.25f;

    Handle<FreeModePalette> freeModePalette;
    PaletteType myType = PaletteType::None;

    int GetCellsCount() const { return static_cast<int>(_subtypeCells.size()); }
    int GetPrevCellId() const { return _scroll->previousPage(); }
    int GetStartingCellId() const { return _scroll->startingPage; }
    /// The spin toward a tapped cell, if there has been one.
    RoutineHandle curentCoroutine() const { return _curentCoroutine; }

    /// At once.
    void SetCell(int id) { _scroll->JumpToScreen(id); }
    void GoToCell(int id);
    void NextCell() { _scroll->NextScreen(); }
    void PreviousCell() { _scroll->PreviousScreen(); }

    /// Also makes it the palette's page of this type. An id without a cell counts as 0.
    void SelectCell(int id);
    void DeselectCell(int id);
    void DeselectAllCells();
    /// Selects the view's current cell afresh, over the next two frames.
    void UpdateViewCells() { StartRoutine(UpdateViewCellsCo()); }

    void ShowSubtypesPanel(bool isRestoringCellsPosition);
    void HideSubtypesPanel();

    void OnClickCell(int target);
    void OnTouchSubtypesScroll();
    void OnReleaseSubtypesScroll();
    void OnStartSpin() { DeselectAllCells(); }
    void OnChanged(int id);
    void OnEndSpin(int id);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool HasCell(int id) const { return id >= 0 && id < GetCellsCount(); }
    float PageX(int id) const { return _scroll->content->object().Child(id).position().x; }
    Routine NextSpin(int target) { return Spin(target, true); }
    Routine PreviousSpin(int target) { return Spin(target, false); }
    Routine Spin(int target, bool forward);
    Routine UpdateViewCellsCo();

    Handle<PagedView> _scroll;
    Handle<CanvasGroup> _canvasGroup;
    std::vector<Handle<SubtypePaletteCell>> _subtypeCells;
    RoutineHandle _curentCoroutine;
};

}  // namespace Tessarune::Coloring
