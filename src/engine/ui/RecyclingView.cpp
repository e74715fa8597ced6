/*
 * Turns the scroll view's content position into an offset from the start and keeps a holder bound
 * for each item in view. Sync does the work: it updates the layout, frees holders that have left
 * the view, shows the missing items and reports the position. It runs in the late update, when the
 * scroll view reports a move and straight after a jump. Resetting the items only releases holders
 * and corrects the offset, which leaves the binding to the next Sync. Holders are kept in _holders
 * and reused through _spare.
 */
#include "engine/ui/RecyclingView.h"

namespace Tessarune {

void RecyclingView::Init() {
    if (_scroll) return;
    _scroll = object().Get<ScrollView>();
    UiRect& rows = *_scroll->content;
    // Stretched across the view and pinned by its start edge, the content has the scroll offset as
    // its anchored position, but for the sign.
    if (axis() == 0) {
        rows.SetAnchors(Anchor::kBottomLeft, Anchor::kTopLeft).SetPivot(Anchor::kLeft);
    } else {
        rows.SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).SetPivot(Anchor::kTop);
    }
    rows.SetAnchoredPosition({0, 0}).SetSizeDelta({0, 0});

    // The scroll view may move after this component's own late update.
    _scroll->onValueChanged.Add(*this, [this](Vec2) { Sync(); });
}

void RecyclingView::ResetItems(int count, bool endEdgeStationary, bool keepVelocity) {
    Init();
    Recycle({});
    const double oldLargestOffset = Measure().LargestOffset();
    _itemCount = count;
    _needsLayout = true;

    const double largestOffset = Measure().LargestOffset();
    // With the end held, a largest offset going from 1000 to 1200 turns an offset of 900 into
    // 1100, still 100 from the end.
    const double growth = endEdgeStationary ? largestOffset - oldLargestOffset : 0;
    SetOffset(std::min(Offset() + growth, largestOffset));
    if (!keepVelocity) _scroll->StopMovement();
}

void RecyclingView::Refresh(bool endEdgeStationary, bool keepVelocity) {
    ResetItems(_itemCount, endEdgeStationary, keepVelocity);
}

double RecyclingView::GetNormalizedPosition() const {
    const double progress = Measure().ProgressAt(Offset());
    return axis() == 0 ? progress : 1 - progress;
}

void RecyclingView::SetNormalizedPosition(double position) {
    Init();
    const double progress = axis() == 0 ? position : 1 - position;
    JumpTo(std::clamp(progress, 0.0, 1.0) * Measure().LargestOffset());
}

void RecyclingView::ScrollTo(int index, float viewportOffset, float itemPivot) {
    Init();
    JumpTo(OffsetOf(index, viewportOffset, itemPivot));
}

void RecyclingView::SmoothScrollTo(int index, float seconds, float viewportOffset, float itemPivot) {
    Init();
    _smoothScroll.Kill();
    _scroll->StopMovement();
    // The target is worked out once, at the start. The steps use SetOffset, since JumpTo would
    // kill this very tween.
    const auto move = [this, from = Offset(), to = OffsetOf(index, viewportOffset, itemPivot)](float progress) {
        if (!_scroll->IsDragging()) SetOffset(std::lerp(from, to, progress));
    };
    _smoothScroll = Tween::Run(*this, seconds, move).SetEase(Ease::OutCubic);
}

double RecyclingView::RowsScrolled() const {
    return _geometry.RowPitch() > 0 ? Offset() / _geometry.RowPitch() : 0;
}

void RecyclingView::OnLateUpdate() {
    Init();
    if (_scroll->IsDragging()) _smoothScroll.Kill();
    Sync();
}

void RecyclingView::OnDestroyed() {
    for (const auto& holder : _holders) DropHolder(*holder);
}

ViewsHolder* RecyclingView::VisibleHolderAt(int place) const {
    return place >= 0 && place < VisibleItemsCount() ? _visible[place] : nullptr;
}

ViewsHolder* RecyclingView::VisibleHolderOf(int index) const {
    const auto found = std::find_if(_visible.begin(), _visible.end(),
                                    [index](const ViewsHolder* holder) { return holder->itemIndex == index; });
    return found == _visible.end() ? nullptr : *found;
}

double RecyclingView::Offset() const {
    const Vec2 position = _scroll->content->anchoredPosition();
    return axis() == 0 ? -position.x : position.y;
}

void RecyclingView::SetOffset(double offset) {
    const auto distance = static_cast<float>(offset);
    _scroll->content->SetAnchoredPosition(axis() == 0 ? Vec2(-distance, 0) : Vec2(0, distance));
}

void RecyclingView::JumpTo(double offset) {
    _smoothScroll.Kill();
    _scroll->StopMovement();
    SetOffset(offset);
    Sync();
}

double RecyclingView::OffsetOf(int index, float viewportOffset, float itemPivot) const {
    // Measured afresh, because _geometry may be older than the latest change of the items.
    const RecyclingGeometry geometry = Measure();
    // For an item from 500 to 600, a pivot of 0.5 and a viewport offset of 0.5 in a viewport of
    // 400 give 550 - 200 = 350.
    const double point = geometry.StartOf(index) + itemPivot * geometry.itemLength;
    return std::clamp(point - viewportOffset * geometry.viewportLength, 0.0, geometry.LargestOffset());
}

void RecyclingView::Sync() {
    UpdateLayout();

    const RecyclingGeometry::Range inView = _geometry.ItemsInView(Offset(), ViewMargin());
    // Before the loop, so that holders freed here serve the items that come in.
    Recycle(inView);
    for (int index = inView.first; index < inView.end; ++index) {
        if (!VisibleHolderOf(index)) Show(index);
    }

    // Last, because a listener may change the items.
    const double position = GetNormalizedPosition();
    // The first Sync reports in any case, as nothing is stored yet. Storing before the call keeps
    // a listener that scrolls from getting the same position twice.
    if (std::exchange(_reportedPosition, position) != position) onScrollPositionChanged(position);
}

void RecyclingView::UpdateLayout() {
    const RecyclingGeometry geometry = Measure();
    // The geometry knows only the length along the scrolling. The breadth can matter to the lanes,
    // so the whole size is compared.
    const Vec2 viewportSize = rect().size();
    if (!_needsLayout && geometry == _geometry && viewportSize == _viewportSize) return;

    _needsLayout = false;
    _viewportSize = viewportSize;
    _geometry = geometry;
    _scroll->content->SetSizeAlong(axis(), static_cast<float>(geometry.ContentLength()));
    for (ViewsHolder* holder : _visible) Place(*holder);
}

void RecyclingView::Recycle(RecyclingGeometry::Range keep) {
    // From the back, because erasing shifts the places after it.
    for (std::size_t place = _visible.size(); place-- > 0;) {
        ViewsHolder& holder = *_visible[place];
        if (keep.Contains(holder.itemIndex)) continue;

        // The holder still has its item index here, for ReleaseHolder to use.
        ReleaseHolder(holder);
        holder.itemIndex = ViewsHolder::kNoItem;
        holder.root->SetActive(false);
        _visible.erase(_visible.begin() + static_cast<std::ptrdiff_t>(place));
        _spare.push_back(&holder);
    }
}

void RecyclingView::Show(int index) {
    // A new holder is made only when no spare is left, so their number stops at the most items
    // shown at once.
    if (_spare.empty()) _spare.push_back(_holders.emplace_back(MakeHolder(index)).get());
    ViewsHolder& holder = *_spare.back();
    _spare.pop_back();

    // Keeps _visible in item order: with 3, 4 and 6 shown, 5 goes before 6.
    const auto next = std::find_if(_visible.begin(), _visible.end(),
                                   [index](const ViewsHolder* other) { return other->itemIndex > index; });
    _visible.insert(next, &holder);
    holder.itemIndex = index;
    Place(holder);
    holder.root->SetActive(true);
    BindHolder(holder);
}

void RecyclingView::Place(ViewsHolder& holder) const {
    const Lane lane = LaneOf(holder.itemIndex);
    const auto start = static_cast<float>(_geometry.StartOf(holder.itemIndex));
    const auto length = static_cast<float>(_geometry.itemLength);
    UiRect& item = holder.root->rect();
    if (axis() == 0) {
        item.Place(Anchor::kTopLeft, {start, -lane.start}, {length, lane.breadth});
    } else {
        item.Place(Anchor::kTopLeft, {lane.start, -start}, {lane.breadth, length});
    }
}

}  // namespace Tessarune
