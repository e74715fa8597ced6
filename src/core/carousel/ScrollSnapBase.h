#pragma once

#include "engine/ui/ScrollView.h"

namespace Tessarune::Common {

/// What a scrollbar needs of a carousel.
class IScrollSnap {
public:
    virtual ~IScrollSnap() = default;

    virtual void ChangePage(int page) = 0;
    virtual void SetLerp(bool value) = 0;
    /// Makes the page under the content's position current, and returns it.
    virtual int CurrentPage() = 0;
    virtual void StartScreenChange() = 0;
};

/// The mechanics of a page carousel over the scroll view of the same object: which page is current, where it lies,
/// and the glide toward it. With an InfiniteScroll on the object as well, the pages form a ring.
class ScrollSnapBase : public Component, public IScrollSnap, public DragHandler {
public:
    int StartingScreen = 0;
    /// The distance between pages in carousel widths; 0 counts as 3.
    float PageStep = 1;
    /// The parent of one toggle for each page.
    Handle<SceneObject> Pagination;
    Handle<SceneObject> PrevButton;
    Handle<SceneObject> NextButton;
    /// The share of the remaining way that a glide covers in a second, before clamping.
    float transitionSpeed = 7.5f;
    /// Every drag longer than FastSwipeThreshold moves exactly one page.
    bool UseHardSwipe = false;
    /// So does a drag from that length up to a third of a page.
    bool UseFastSwipe = false;
    int FastSwipeThreshold = 100;
    /// Coasting content snaps once it is slower than this.
    int SwipeVelocityThreshold = 100;
    /// The content stops following the finger after LockScrollingDistance.
    bool UseLockDistance = false;
    int LockScrollingDistance = 100;
    /// Game time is never scaled, so both settings glide alike.
    bool UseTimeScale = true;
    /// When set, only the pages near the current one are active.
    Handle<UiRect> MaskArea;
    float MaskBuffer = 1;
    bool JumpOnEnable = false;
    bool RestartOnEnable = false;
    /// Pages given in ChildObjects take the content's rotation and scale.
    bool UseParentTransform = true;
    /// The pages. Leave it empty to use the content's children.
    std::vector<Handle<SceneObject>> ChildObjects;

    Event<> OnSelectionChangeStartEvent;
    /// For every page that is passed or aimed at.
    Event<int> OnSelectionPageChangedEvent;
    Event<int> OnSelectionChangeEndEvent;

    SceneObject& screensContainer() const { return _scrollView->content->object(); }
    int PageCount() const { return static_cast<int>(ChildObjects.size()); }
    int currentPage() const { return _currentPage; }
    int previousPage() const { return _previousPage; }
    /// How many whole turns an endless carousel has made, either way.
    int infiniteWindow() const { return std::abs(_turns); }
    bool isPointerDown() const { return _pointerDown; }
    /// Null without pages.
    SceneObject* CurrentPageObject() const;

    /// An endless carousel takes any number and counts the turns in it.
    void SetCurrentPage(int page);

    /// After the last page comes the first, endless or not.
    void NextScreen();
    void PreviousScreen();
    /// An endless carousel takes the shorter way.
    void GoToScreen(int page);
    /// As GoToScreen, and there at once.
    void JumpToScreen(int page);
    void ScrollToClosestElement();

    void ChangePage(int page) override { GoToScreen(page); }
    void SetLerp(bool value) override { _lerp = value; }
    int CurrentPage() override;
    void StartScreenChange() override;

    void OnCreated() override;
    bool WantsDrag(Vec2 move) const override { return _scrollView->WantsDrag(move); }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

protected:
    // A slot is a page counted on through the turns of an endless carousel.

    float ContentX() const { return screensContainer().localPosition().x; }
    void SetContentX(float x);
    float SlotPosition(int slot) const { return _scrollStartPosition - _childSize * static_cast<float>(slot); }
    int ClosestSlot() const;
    int CurrentSlot() const { return _currentPage + _turns * PageCount(); }
    void GlideToSlot(int slot);
    /// One page on from a slot, by the rules of NextScreen and PreviousScreen.
    void StepFrom(int slot, int direction);
    void EndScreenChange();

    void ReadPagesFromScene();
    void UpdateVisible();
    void UpdateBulletsAndButtons();

    Handle<ScrollView> _scrollView;
    /// The content's x on page 0.
    float _scrollStartPosition = 0;
    float _childSize = 0;
    int _currentPage = 0;
    int _turns = 0;
    int _targetSlot = 0;
    bool _lerp = false;
    bool _pointerDown = false;
    bool _settled = true;
    float _dragStartX = 0;
    int _dragStartSlot = 0;

private:
    void Validate();
    void AdoptGivenPages();
    void LinkScrollbar(const Handle<Scrollbar>& scrollbar);
    int NearestSlotOf(int page) const;

    int _previousPage = 0;
    bool _moveStarted = false;
    bool _isEndless = false;
};

}  // namespace Tessarune::Common
