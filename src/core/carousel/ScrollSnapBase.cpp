/*
 * Keeps track of the current page of a carousel and turns requests for another one into a glide.
 * SlotPosition gives the content's x for a slot, and ClosestSlot reads the slot back from that x.
 * GlideToSlot only sets `_targetSlot` and `_lerp`; the derived class moves the content and calls
 * EndScreenChange on arrival. OnCreated has to run before the rest, as it fetches the scroll view
 * and collects the pages.
 */
#include "core/carousel/ScrollSnapBase.h"

#include "core/carousel/InfiniteScroll.h"
#include "core/carousel/ScrollSnapScrollbarHelper.h"
#include "engine/base/Application.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Tessarune::Common {
namespace {

Button* ButtonOn(const Handle<SceneObject>& object) {
    return object ? object->Get<Button>() : nullptr;
}

int Wrap(int value, int count) {
    // The remainder keeps the sign of the value: -1 % 5 is -1, and adding 5 makes it 4. The count
    // must not be 0.
    return (value % count + count) % count;
}

}  // namespace

void ScrollSnapBase::OnCreated() {
    _scrollView = object().Get<ScrollView>();
    // The wheel turns whole pages instead.
    _scrollView->wheelStep = 0;
    _isEndless = object().Get<InfiniteScroll>() != nullptr;
    StartingScreen = std::max(StartingScreen, 0);

    if (_scrollView->horizontal) LinkScrollbar(_scrollView->horizontalScrollbar);
    if (_scrollView->vertical) LinkScrollbar(_scrollView->verticalScrollbar);

    AdoptGivenPages();
    ReadPagesFromScene();
    if (MaskArea) {
        // `_childSize` is still 0 here, so UpdateVisible cannot choose yet, and the pages stay
        // hidden until they are laid out.
        for (const auto& page : ChildObjects) page->SetActive(false);
    }

    if (Button* next = ButtonOn(NextButton)) next->onClick.Add(*this, &ScrollSnapBase::NextScreen);
    if (Button* previous = ButtonOn(PrevButton)) previous->onClick.Add(*this, &ScrollSnapBase::PreviousScreen);
    if (GetApplication().isEditor) Validate();
}

void ScrollSnapBase::Validate() {
    if (_scrollView->horizontal == _scrollView->vertical) {
        Log::Error("The carousel {} must scroll in exactly one direction.", object().name());
    }
    if (PageCount() > 0) StartingScreen = std::min(StartingScreen, PageCount() - 1);
}

void ScrollSnapBase::LinkScrollbar(const Handle<Scrollbar>& scrollbar) {
    if (scrollbar) scrollbar->object().Add<ScrollSnapScrollbarHelper>().ss = this;
}

void ScrollSnapBase::AdoptGivenPages() {
    // Emptied here and filled again by ReadPagesFromScene from the content's children. After the
    // error below, those children are therefore the pages, not the given ones.
    const auto given = std::exchange(ChildObjects, {});
    SceneObject& container = screensContainer();
    if (!given.empty() && container.ChildCount() > 0) {
        return Log::Error("The carousel {} was given pages, but its content has children already.", object().name());
    }
    for (const auto& page : given) {
        page->SetParent(container);
        if (!UseParentTransform) continue;
        page->SetRotation(container.rotation());
        page->SetLocalScale(container.localScale());
    }
}

void ScrollSnapBase::ReadPagesFromScene() {
    SceneObject& container = screensContainer();
    if (_isEndless) {
        // The wrap has shuffled the siblings, and a page must keep its number.
        int index = 0;
        for (const auto& page : ChildObjects) {
            if (page && page->parent() == &container) page->SetSiblingIndex(index++);
        }
    }
    const auto children = container.Children();
    ChildObjects.assign(children.begin(), children.end());
}

SceneObject* ScrollSnapBase::CurrentPageObject() const {
    return _currentPage < PageCount() ? ChildObjects[_currentPage].get() : nullptr;
}

void ScrollSnapBase::SetContentX(float x) {
    screensContainer().SetLocalXY({x, screensContainer().localPosition().y});
}

int ScrollSnapBase::ClosestSlot() const {
    if (_childSize == 0 || PageCount() == 0) return 0;
    // Later pages lie at a lower content x. With a start of 0 and pages 1000 apart, an x of -1600
    // gives 1.6, so slot 2.
    const int slot = RoundToInt((_scrollStartPosition - ContentX()) / _childSize);
    return _isEndless ? slot : std::clamp(slot, 0, PageCount() - 1);
}

int ScrollSnapBase::NearestSlotOf(int page) const {
    if (!_isEndless) return page;
    const int from = _lerp ? _targetSlot : ClosestSlot();
    const int ahead = Wrap(page - from, PageCount());
    // With 5 pages, going from slot 6 to page 0 is 4 ahead; 8 > 5 turns that into 1 back, slot 5.
    // At exactly half the ring the way is forward.
    return from + (2 * ahead > PageCount() ? ahead - PageCount() : ahead);
}

void ScrollSnapBase::SetCurrentPage(int page) {
    const int count = PageCount();
    if (_isEndless && count > 0) {
        // Slot -1 of 5 is page 4 with -1 turns. This comes before the early return below because
        // the turns can change while the page stays the same.
        _turns = (page - Wrap(page, count)) / count;
        page = Wrap(page, count);
    }
    if (page < 0 || page >= std::max(count, 1) || page == _currentPage) return;

    _previousPage = std::exchange(_currentPage, page);
    UpdateVisible();
    // Silent during a glide: StepFrom and GoToScreen send the event for their target themselves.
    if (!_lerp) OnSelectionPageChangedEvent(page);
    UpdateBulletsAndButtons();
}

int ScrollSnapBase::CurrentPage() {
    SetCurrentPage(ClosestSlot());
    return _currentPage;
}

void ScrollSnapBase::NextScreen() {
    // A page number has lost its turns. On slot 5 of 5 pages `_currentPage` is 0, and a step to
    // slot 1 would run back through the ring.
    StepFrom(_isEndless ? ClosestSlot() : _currentPage, 1);
}

void ScrollSnapBase::PreviousScreen() {
    StepFrom(_isEndless ? ClosestSlot() : _currentPage, -1);
}

void ScrollSnapBase::StepFrom(int slot, int direction) {
    const int target = slot + direction;
    if (PageCount() == 0 || (!_isEndless && target < 0)) return;
    GlideToSlot(_isEndless || target < PageCount() ? target : 0);
    OnSelectionPageChangedEvent(_currentPage);
}

void ScrollSnapBase::GoToScreen(int page) {
    if (page < 0 || page >= PageCount()) return;
    GlideToSlot(NearestSlotOf(page));
    // Right after GlideToSlot `_currentPage` is the target; later frames of the glide set it to
    // the pages being passed.
    OnSelectionPageChangedEvent(_currentPage);
}

void ScrollSnapBase::JumpToScreen(int page) {
    if (page < 0 || page >= PageCount()) return;
    GoToScreen(page);
    // Finishes the glide within the same call, so listeners still get the start, page and end
    // events.
    EndScreenChange();
}

void ScrollSnapBase::ScrollToClosestElement() {
    GlideToSlot(ClosestSlot());
}

void ScrollSnapBase::GlideToSlot(int slot) {
    StartScreenChange();
    _scrollView->StopMovement();
    _lerp = true;
    _targetSlot = slot;
    SetCurrentPage(slot);
}

void ScrollSnapBase::StartScreenChange() {
    // A drag and the glide that follows it are one change: the flag holds until EndScreenChange,
    // so the start is announced once.
    if (!std::exchange(_moveStarted, true)) OnSelectionChangeStartEvent();
}

void ScrollSnapBase::EndScreenChange() {
    SetContentX(SlotPosition(_targetSlot));
    // Must come before `_lerp` is cleared, or a last change of page would send another page event.
    SetCurrentPage(_targetSlot);
    _lerp = false;
    _settled = true;
    _moveStarted = false;
    OnSelectionChangeEndEvent(_currentPage);
}

void ScrollSnapBase::OnBeginDrag(const Pointer&) {
    _pointerDown = true;
    _settled = false;
    StartScreenChange();
    _dragStartX = ContentX();
    // A drag that interrupts a glide counts from the glide's target. `_lerp` still tells so here,
    // since only OnDrag clears it.
    _dragStartSlot = _lerp ? _targetSlot : ClosestSlot();
}

void ScrollSnapBase::OnDrag(const Pointer&) {
    _lerp = false;
    if (UseLockDistance && std::abs(ContentX() - _dragStartX) > static_cast<float>(LockScrollingDistance)) {
        _scrollView->StopMovement();
        // Stays disabled for the rest of the drag; the derived class enables it again when the
        // drag ends.
        _scrollView->SetEnabled(false);
    }
}

void ScrollSnapBase::UpdateVisible() {
    if (!MaskArea || _childSize == 0) return;
    // A mask as wide as one page step gives 1 / 2 + 1 = 1, the current page and a neighbour on
    // each side. Three steps wide gives 2.
    const int reach = static_cast<int>(std::lround(MaskArea->width() / (_childSize * MaskBuffer))) / 2 + 1;
    for (int index = 0; index < PageCount(); ++index) {
        int distance = std::abs(index - _currentPage);
        // Measured round the ring: of 6 pages, page 5 is 1 away from page 0, not 5.
        if (_isEndless) distance = std::min(distance, PageCount() - distance);
        if (ChildObjects[index]) {
            ChildObjects[index]->SetActive(distance <= reach);
        } else {
            Log::Warning("Failed to setactive child [{}]", index);
        }
    }
}

void ScrollSnapBase::UpdateBulletsAndButtons() {
    for (int index = 0; Pagination && index < Pagination->ChildCount(); ++index) {
        if (auto* bullet = Pagination->Child(index).Get<Toggle>()) bullet->SetOn(index == _currentPage);
    }
    // A ring has no first or last page at which a button would have to be disabled.
    if (_isEndless) return;
    if (Button* previous = ButtonOn(PrevButton)) previous->SetInteractable(_currentPage > 0);
    if (Button* next = ButtonOn(NextButton)) next->SetInteractable(_currentPage < PageCount() - 1);
}

}  // namespace Tessarune::Common
