/*
 * Lays pages out in a row and moves the content so that one of them comes to rest in view.
 * UpdateLayout reads the pages, places them and puts the content on the current one. From then on
 * OnUpdate either glides toward `_targetSlot` while `_lerp` is set, or follows coasting content
 * until it is slow enough to snap. Swipes, wheel turns and the timer all end in that same glide,
 * whose page and slot state the base class keeps.
 */
#include "core/carousel/HorizontalScrollSnap.h"

#include "core/carousel/InfiniteScroll.h"
#include "engine/base/Clock.h"
#include "engine/scene/Stage.h"

namespace Tessarune::Common {
namespace {

constexpr float kArrivalDistance = 3;
constexpr float kStepOfSpacedPages = 3;
constexpr float kLongestFastSwipe = 1.0f / 3;

SceneObject* TakeOut(SceneObject& page, bool keepWorldPosition) {
    page.SetActive(false);
    page.SetParent(GetStage().activeScene(), keepWorldPosition);
    return &page;
}

}  // namespace

void HorizontalScrollSnap::OnEnabled() {
    UpdateLayout();
    if (!RestartOnEnable) return;
    // Unless JumpOnEnable is set, the glide to the starting page sets out from page 0 instead of
    // the current page.
    if (!JumpOnEnable) SetContentX(_scrollStartPosition);
    GoToScreen(StartingScreen);
}

void HorizontalScrollSnap::OnStart() {
    _currentPage = StartingScreen;
    UpdateLayout();
}

void HorizontalScrollSnap::UpdateLayout() {
    _lerp = false;
    _scrollView->StopMovement();
    ReadPagesFromScene();
    DistributePages();

    _turns = 0;
    _currentPage = _targetSlot = std::clamp(_currentPage, 0, std::max(PageCount() - 1, 0));
    UpdateVisible();
    SetScrollContainerPosition();
}

void HorizontalScrollSnap::SetScrollContainerPosition() {
    // DistributePages has just stretched the content afresh, so its x is that of page 0. It must
    // be read before the next line moves the content.
    _scrollStartPosition = ContentX();
    SetContentX(SlotPosition(_currentPage));
    UpdateBulletsAndButtons();
}

void HorizontalScrollSnap::DistributePages() {
    _laidOutSize = rect().size();
    // A width of 1080.6 with a PageStep of 0 puts the pages 1080 * 3 = 3240 apart.
    _childSize = std::trunc(_laidOutSize.x) * (PageStep == 0 ? kStepOfSpacedPages : PageStep);
    for (int index = 0; index < PageCount(); ++index) {
        ChildObjects[index]->rect().Place(Anchor::kLeft, {_childSize * static_cast<float>(index), 0}, _laidOutSize);
    }
    const float beyondView = _childSize * static_cast<float>(std::max(PageCount() - 1, 0));
    _scrollView->content->Fill().SetOffsetMax({beyondView, 0});
}

void HorizontalScrollSnap::AddChild(SceneObject& page, bool keepWorldPosition) {
    page.SetParent(screensContainer(), keepWorldPosition);
    UpdateLayout();
}

SceneObject* HorizontalScrollSnap::RemoveChild(int index, bool keepWorldPosition) {
    if (index < 0 || index >= PageCount()) return nullptr;
    SceneObject* removed = TakeOut(*ChildObjects[index], keepWorldPosition);
    UpdateLayout();
    return removed;
}

std::vector<SceneObject*> HorizontalScrollSnap::RemoveAllChildren(bool keepWorldPosition) {
    std::vector<SceneObject*> removed;
    removed.reserve(ChildObjects.size());
    SetCurrentPage(0);
    // Reparenting does not disturb this loop: ChildObjects is a separate list, read from the scene
    // again only in UpdateLayout.
    for (const auto& page : ChildObjects) removed.push_back(TakeOut(*page, keepWorldPosition));
    UpdateLayout();
    return removed;
}

void HorizontalScrollSnap::InitInfiniteScroll() {
    if (infiniteScroll) infiniteScroll->Init();
}

void HorizontalScrollSnap::StartAutoScrollingPages() {
    _autoScrolling.Stop();
    _autoScrolling = StartRoutine(AutoScrollPages());
}

Routine HorizontalScrollSnap::AutoScrollPages() {
    while (true) {
        co_await Seconds(_timeBetweenPagesSwiping);
        // A turn that falls due under a finger is skipped, and the next one comes after another
        // full wait.
        if (!_pointerDown) NextScreen();
    }
}

void HorizontalScrollSnap::OnUpdate() {
    if (glm::distance(rect().size(), _laidOutSize) > 1) UpdateLayout();
    if (_lerp) return Glide();

    const float speed = std::abs(_scrollView->velocity().x);
    if (speed > 0) SetCurrentPage(ClosestSlot());
    // `_settled` stays false from the start of a drag until a change ends, so content let go
    // without any speed still snaps.
    const bool isMoving = !_settled || speed > 0;
    if (isMoving && !_pointerDown && speed < static_cast<float>(SwipeVelocityThreshold)) ScrollToClosestElement();
}

void HorizontalScrollSnap::Glide() {
    const float target = SlotPosition(_targetSlot);
    // At a speed of 7.5 and a frame of 0.02 s, 0.15 of the way is covered: 150 of 1000 units, then
    // 127.5 of the remaining 850. The steps keep shrinking, so arrival is declared within
    // kArrivalDistance. The clamp keeps a long frame from overshooting.
    const float x = glm::mix(ContentX(), target, Clamp01(transitionSpeed * DeltaTime()));
    if (std::abs(x - target) < kArrivalDistance) return EndScreenChange();
    SetContentX(x);
    SetCurrentPage(ClosestSlot());
}

void HorizontalScrollSnap::OnEndDrag(const Pointer&) {
    _pointerDown = false;
    if (UseLockDistance) _scrollView->SetEnabled(true);

    // Positive when the content went left, which is toward the next page.
    const float distance = _dragStartX - ContentX();
    const float length = std::abs(distance);
    const auto threshold = static_cast<float>(FastSwipeThreshold);
    if (UseHardSwipe) {
        length > threshold ? Swipe(distance) : ScrollToClosestElement();
    } else if (UseFastSwipe && length >= threshold && length < rect().width()) {
        // With pages 900 apart the limit is 300: a drag of 200 turns the page, while one of 400
        // goes to whichever page is closest.
        length <= _childSize* kLongestFastSwipe ? Swipe(distance) : ScrollToClosestElement();
    }
}

void HorizontalScrollSnap::Swipe(float distance) {
    // Counted from where the drag began: a long one has already made the neighbour current.
    StepFrom(_dragStartSlot, distance > 0 ? 1 : -1);
    // StepFrom refuses to go before the first page unless the carousel is endless; the content
    // then has to return.
    if (!_lerp) ScrollToClosestElement();
}

bool HorizontalScrollSnap::OnWheel(Vec2 notches) {
    // A touch pad sends fractions of a notch.
    _wheelTurn += notches.x - notches.y;
    if (std::abs(_wheelTurn) < 1 || _pointerDown) return true;
    OnTuchScroll();
    // Three turns of 0.4 add up to 1.2 and make one step, and the rest is dropped. During a glide
    // the step counts from its target, so quick turns add up.
    StepFrom(_lerp ? _targetSlot : CurrentSlot(), std::exchange(_wheelTurn, 0) > 0 ? 1 : -1);
    OnReleaseScroll();
    return true;
}

}  // namespace Tessarune::Common
