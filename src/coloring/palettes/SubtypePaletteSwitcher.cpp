/*
 * Keeps the cells of a strip in step with its paged view, and the palette's carousel in step with
 * both. A tap starts a routine that pages toward the target one step at a time. The view's events
 * then clear the selection when a change starts, pass the page on to the palette, and select the
 * cell where the change ends. Flags on the palette are shared: isSubtypeSpinned holds back further
 * taps, and isPaletteTouched keeps the strip from moving the carousel.
 */
#include "coloring/palettes/SubtypePaletteSwitcher.h"

#include "coloring/palettes/FreeModePalette.h"
#include "coloring/palettes/SubtypePaletteCell.h"

namespace Tessarune::Coloring {

void SubtypePaletteSwitcher::OnCreated() {
    _scroll = object().Get<PagedView>();
    _canvasGroup = object().Get<CanvasGroup>();
    for (const SceneObject* page : _scroll->content->object().Children()) {
        const Handle<SubtypePaletteCell> cell = page->GetInChildren<SubtypePaletteCell>();
        // The count before the cell is added is its id, so ids run from 0 in child order, which is
        // the order PageX looks pages up by.
        cell->SetId(GetCellsCount());
        cell->AddListenerOnClick(Bind([this](int id) { OnClickCell(id); }));
        cell->OnTouchCell.Add(*this, &SubtypePaletteSwitcher::OnTouchSubtypesScroll);
        cell->OnReleaseCell.Add(*this, &SubtypePaletteSwitcher::OnReleaseSubtypesScroll);
        _subtypeCells.push_back(cell);
    }
}

void SubtypePaletteSwitcher::OnEnabled() {
    _scroll->onChangeStart.Add(*this, &SubtypePaletteSwitcher::OnStartSpin);
    _scroll->onPageChanged.Add(*this, &SubtypePaletteSwitcher::OnChanged);
    _scroll->onChangeEnd.Add(*this, &SubtypePaletteSwitcher::OnEndSpin);
    _scroll->onPointerDown.Add(*this, &SubtypePaletteSwitcher::OnTouchSubtypesScroll);
    _scroll->onPointerUp.Add(*this, &SubtypePaletteSwitcher::OnReleaseSubtypesScroll);
}

void SubtypePaletteSwitcher::OnDisabled() {
    _scroll->onChangeStart.Remove(*this);
    _scroll->onPageChanged.Remove(*this);
    _scroll->onChangeEnd.Remove(*this);
    _scroll->onPointerDown.Remove(*this);
    _scroll->onPointerUp.Remove(*this);
}

void SubtypePaletteSwitcher::GoToCell(int id) {
    if (id != _scroll->currentPage()) _scroll->GoToScreen(id);
}

void SubtypePaletteSwitcher::SelectCell(int id) {
    if (_subtypeCells.empty()) return;
    if (!HasCell(id)) id = 0;
    for (int other = 0; other < GetCellsCount(); ++other) {
        // Sides are judged by position, not by id. In a strip that is neither gradient nor
        // texture, pictures on the left go to x = 75 - 100 = -25 and those on the right to 175.
        // The chosen cell is not moved, so it relies on an earlier MoveCenter, such as the one in
        // DeselectAllCells.
        if (PageX(other) < PageX(id)) _subtypeCells[other]->MoveLeft();
        if (PageX(other) > PageX(id)) _subtypeCells[other]->MoveRight();
    }
    _subtypeCells[id]->Select();
    freeModePalette->SetCurrentPaletteIdByType(myType, id);
}

void SubtypePaletteSwitcher::DeselectCell(int id) {
    if (!HasCell(id)) return;
    _subtypeCells[id]->Deselect();
    for (const auto& cell : _subtypeCells) cell->MoveCenter();
}

void SubtypePaletteSwitcher::DeselectAllCells() {
    for (const auto& cell : _subtypeCells) {
        cell->Deselect();
        cell->MoveCenter();
    }
}

Routine SubtypePaletteSwitcher::UpdateViewCellsCo() {
    co_await EndOfFrame();
    DeselectAllCells();
    co_await EndOfFrame();
    SelectCell(_scroll->currentPage());
}

void SubtypePaletteSwitcher::ShowSubtypesPanel(bool /*isRestoringCellsPosition*/) {
    KillTweens(*_canvasGroup);
    _canvasGroup->SetAlpha(0);
    // Input comes on only once the strip is fully faded in, whereas hiding stops this fade first
    // and then turns input off at once.
    TweenAlpha(*_canvasGroup, 1, timeToSwitch).OnComplete([group = _canvasGroup] { group->blocksInput = true; });
}

void SubtypePaletteSwitcher::HideSubtypesPanel() {
    KillTweens(*_canvasGroup);
    _canvasGroup->blocksInput = false;
    TweenAlpha(*_canvasGroup, 0, timeToSwitch);
}

void SubtypePaletteSwitcher::OnClickCell(int target) {
    const int current = _scroll->currentPage();
    if (freeModePalette->isSubtypeSpinned || target == current) return;
    if (!HasCell(current) || !HasCell(target)) return Log::Warning("currentCell or targetCell == NULL");

    // Set before the routine starts and cleared at its end, so taps in between are ignored, also
    // on another strip that shares this palette.
    freeModePalette->isSubtypeSpinned = true;
    freeModePalette->UnselectColors();
    _curentCoroutine = StartRoutine(PageX(target) > PageX(current) ? NextSpin(target) : PreviousSpin(target));
}

Routine SubtypePaletteSwitcher::Spin(int target, bool forward) {
    co_await EndOfFrame();
    // Bounded, since a drag may move the strip past the target meanwhile.
    for (int step = 0; step < GetCellsCount() && _scroll->currentPage() != target; ++step) {
        // With five cells, going from page 1 to page 3 takes two steps, and a target that is never
        // met ends the loop after five.
        forward ? NextCell() : PreviousCell();
        co_await EndOfFrame();
    }
    freeModePalette->isSubtypeSpinned = false;
}

void SubtypePaletteSwitcher::OnTouchSubtypesScroll() {
    // Clearing this lets OnChanged move the carousel as the strip turns.
    freeModePalette->isPaletteTouched = false;
    freeModePalette->palettesTouchBlocker->catchesInput = true;
}

void SubtypePaletteSwitcher::OnReleaseSubtypesScroll() {
    freeModePalette->palettesTouchBlocker->catchesInput = false;
}

void SubtypePaletteSwitcher::OnChanged(int id) {
    const bool isShown = freeModePalette->currentPaletteType() == myType;
    if (isShown && !freeModePalette->isPaletteTouched) freeModePalette->GoToPalettePage(id);
}

void SubtypePaletteSwitcher::OnEndSpin(int id) {
    // The blocker is released here as well as on pointer up, so the end of a page change also
    // frees it.
    freeModePalette->palettesTouchBlocker->catchesInput = false;
    SelectCell(id);
}

}  // namespace Tessarune::Coloring
