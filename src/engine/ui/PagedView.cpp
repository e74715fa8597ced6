/*
 * Keeps one float, the place counted in pages, and lays the pages out around it; a drag sets it
 * from the finger, and a glide tweens it to a whole number. Steps, page requests, wheel turns and
 * the end of a drag lead to GlideTo, while jumps and removals settle at once. StartChange opens a
 * change, Aim names the page it heads for, and Settle closes it. In a ring the place may run past
 * the ends until Settle brings it back.
 */
#include "engine/ui/PagedView.h"

#include "engine/base/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Toggle.h"

namespace Tessarune {
namespace {

/// How long a flick is taken to carry on after the finger lifts.
constexpr float kFlickSeconds = 0.12f;
/// A finger that rested this long before it lifted flicks nothing.
constexpr double kRestSeconds = 0.08;
/// The share of a page that a drag must cover to turn it.
constexpr float kTurnShare = 0.2f;
/// How far the pages follow the finger beyond an end.
constexpr float kOverdragShare = 0.3f;

// % keeps the sign of the value, hence the added count and the second %: -1 of 5 gives 4. The
// count must not be 0.
int Wrap(int value, int count) {
    return (value % count + count) % count;
}

}  // namespace

void PagedView::OnCreated() {
    _currentPage = _previousPage = _targetPlace = std::clamp(startingPage, 0, std::max(PageCount() - 1, 0));
    _place = static_cast<float>(_targetPlace);
    PlacePages();
    UpdateBullets();
}

void PagedView::SetPageSize(Vec2 size) {
    _pageSize = size;
    PlacePages();
}

void PagedView::AddPage(SceneObject& page) {
    // Whole turns of the ring would mean another page once it is longer.
    const int turns = _targetPlace - _currentPage;
    if (page.parent() != &content->object()) page.SetParent(content->object());
    if (_drag) {
        _drag->origin -= static_cast<float>(turns);
        _drag->startPlace -= turns;
    }
    // At place 4 in a ring of 3, page 1 is current; with 4 pages that place would be page 0, so
    // the 3 come off and leave 1.
    _targetPlace -= turns;
    MoveTo(_place - static_cast<float>(turns));
    // The running tween still heads for the old number, so it is started anew.
    if (_isChanging && !_drag) GlideTo(_targetPlace);
    UpdateBullets();
}

void PagedView::RemovePage(int index) {
    if (index < 0 || index >= PageCount()) return;
    content->object().Child(index).DestroyNow();
    // The count is already the smaller one. With page 3 current, removing page 1 makes it 2;
    // removing the last of 5 while it is current gives min(4, 3) = 3.
    if (PageCount() > 0) return JumpToScreen(std::min(_currentPage - (index < _currentPage), PageCount() - 1));

    KillTweens(*this);
    _place = 0;
    _targetPlace = _currentPage = 0;
    _isChanging = false;
}

void PagedView::GoToScreen(int page) {
    if (page >= 0 && page < PageCount()) GlideTo(NearestPlaceOf(page));
}

void PagedView::JumpToScreen(int page) {
    if (page < 0 || page >= PageCount()) return;
    StartChange();
    Aim(page);
    UpdateBullets();
    Settle();
}

void PagedView::Step(int direction) {
    if (PageCount() < 2) return;
    // Counted from the target, not from where the pages are now, so quick steps during a glide add
    // up.
    const int place = _targetPlace + direction;
    if (Reachable(place) == place) return GlideTo(place);
    if (ends == Ends::Rewind) GlideTo(Wrap(place, PageCount()));
}

int PagedView::NearestPlaceOf(int page) const {
    if (!IsRing()) return page;
    // In a ring of 5 at place 6, page 4 is 3 ahead; twice that exceeds 5, so it is taken as 2
    // back, place 4. A tie goes forward.
    const int ahead = Wrap(page - _targetPlace, PageCount());
    return _targetPlace + (2 * ahead > PageCount() ? ahead - PageCount() : ahead);
}

int PagedView::Reachable(int place) const {
    return IsRing() ? place : std::clamp(place, 0, std::max(PageCount() - 1, 0));
}

void PagedView::StartChange() {
    KillTweens(*this);
    if (!std::exchange(_isChanging, true)) onChangeStart();
}

void PagedView::Aim(int place) {
    _targetPlace = place;
    const int page = Wrap(place, std::max(PageCount(), 1));
    if (page == _currentPage) return;
    _previousPage = std::exchange(_currentPage, page);
    UpdateBullets();
    onPageChanged(page);
}

void PagedView::GlideTo(int place) {
    StartChange();
    Tween::To(
        *this, [this] { return _place; }, [this](float value) { MoveTo(value); }, static_cast<float>(place),
        glideSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete([this] { Settle(); });
    // Aim follows the tween's start because a listener of onPageChanged may ask for another page,
    // and that glide must replace this one.
    Aim(place);
}

void PagedView::Settle() {
    // In a ring of 3, a glide from 2 to 3 ends on page 0. Places 3 and 0 look the same, so the
    // reset is not seen.
    _targetPlace = _currentPage;
    MoveTo(static_cast<float>(_targetPlace));
    _isChanging = false;
    onChangeEnd(_currentPage);
}

void PagedView::MoveTo(float place) {
    _place = place;
    PlacePages();
    onValueChanged({place / static_cast<float>(std::max(PageCount() - 1, 1)), 0});
}

bool PagedView::AllPagesFit() const {
    const auto count = static_cast<float>(PageCount());
    return !IsRing() && count * PageSize().x + (count - 1) * spacing <= rect().width();
}

void PagedView::PlacePages() {
    const Vec2 size = PageSize();
    const auto count = static_cast<float>(PageCount());
    // With the current page in the middle, a row that fits would leave empty room on one side of it.
    const float middle = AllPagesFit() ? (count - 1) / 2 : _place;
    for (int index = 0; index < PageCount(); ++index) {
        float distance = static_cast<float>(index) - middle;
        // Brings the distance to within half a ring either way: with 5 pages and page 0 in the
        // middle, page 4 goes from 4 to -1, just left of it.
        if (IsRing()) distance -= count * std::floor(distance / count + 0.5f);
        content->object().Child(index).rect().Place(Anchor::kCenter, {distance * (size.x + spacing), 0}, size);
    }
}

void PagedView::UpdateBullets() {
    if (!pagination) return;
    for (int index = 0; index < pagination->ChildCount(); ++index) {
        if (auto* bullet = pagination->Child(index).Get<Toggle>()) bullet->SetOn(index == _currentPage);
    }
}

bool PagedView::WantsDrag(Vec2 move) const {
    return PageCount() > 0 && std::abs(move.x) >= std::abs(move.y);
}

float PagedView::PlaceUnder(Vec2 screenPoint) const {
    return rect().ScreenToLocal(screenPoint).x / std::max(PageSize().x + spacing, 1.0f);
}

void PagedView::OnBeginDrag(const Pointer& pointer) {
    StartChange();
    // Ties the pages to the press point: at place 2 with the press at 0.2, the origin is 2.2, and
    // a finger moved to -0.3 gives 2.5.
    _drag = Drag{.startPlace = _targetPlace, .origin = _place + PlaceUnder(pointer.pressPosition)};
    onBeginDrag();
}

void PagedView::OnDrag(const Pointer& pointer) {
    if (!_drag) return;
    // A page asked for during the drag may have started a glide, which would fight the finger.
    KillTweens(*this);
    if (pointer.delta.x != 0 && DeltaTime() > 0) {
        const float moved = PlaceUnder(pointer.position - pointer.delta) - PlaceUnder(pointer.position);
        _drag->speed = glm::mix(_drag->speed, moved / DeltaTime(), 0.5f);
        _drag->lastMoveTime = GameTime();
    }

    float place = _drag->origin - PlaceUnder(pointer.position);
    if (!IsRing()) {
        const float inside = std::clamp(place, 0.0f, static_cast<float>(std::max(PageCount() - 1, 0)));
        place = glm::mix(inside, place, kOverdragShare);
    }
    MoveTo(place);
    Aim(Reachable(RoundToInt(place)));
}

void PagedView::OnEndDrag(const Pointer&) {
    if (!_drag) return;
    const Drag drag = *std::exchange(_drag, std::nullopt);
    const float flick = GameTime() - drag.lastMoveTime > kRestSeconds ? 0 : drag.speed * kFlickSeconds;
    const float travel = _place + flick - static_cast<float>(drag.startPlace);

    // No flick skips more pages than the view shows.
    const int reach = std::max(RoundToInt(rect().width() / std::max(PageSize().x, 1.0f)), 1);
    int steps = std::clamp(RoundToInt(travel), -reach, reach);
    // A travel of 0.3 rounds to 0 but still turns a page. Without a turn GlideTo runs all the
    // same, to bring the pages to rest.
    if (steps == 0 && std::abs(travel) > kTurnShare) steps = travel > 0 ? 1 : -1;

    GlideTo(Reachable(drag.startPlace + steps));
    onEndDrag();
}

bool PagedView::OnWheel(Vec2 notches) {
    const bool isSideways = std::abs(notches.x) > std::abs(notches.y);
    if (!isSideways && !takesUprightWheel) return false;

    // A touch pad sends fractions of a notch.
    _wheelTurn += isSideways ? notches.x : -notches.y;
    // Even less than a notch is taken, so that no view around this one scrolls with it. What
    // exceeds a notch is dropped at the step.
    if (std::abs(_wheelTurn) < 1 || _drag) return true;
    onPointerDown();
    Step(std::exchange(_wheelTurn, 0) > 0 ? 1 : -1);
    onPointerUp();
    return true;
}

}  // namespace Tessarune
