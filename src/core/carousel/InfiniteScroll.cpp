/*
 * Makes scrolling endless by moving the items, not the content: an item too far from the middle of
 * the view is shifted by the length of the whole ring. Init hooks the scroll event and collects
 * the items. The first scroll with at least two items measures their spacing and switches the
 * layout off. A `_recordOffset` of 0 means that this is still to be done, so SetItems resets it.
 */
#include "core/carousel/InfiniteScroll.h"

namespace Tessarune::Common {

void InfiniteScroll::OnCreated() {
    if (!InitByUser) Init();
}

void InfiniteScroll::Init() {
    _scrollView = object().Get<ScrollView>();
    if (!_scrollView) return Log::Error("No scroll view was found for the endless scrolling of {}.", object().name());
    if (_scrollView->horizontal && _scrollView->vertical) {
        Log::Error("{} cannot scroll endlessly in both directions at once.", object().name());
    }

    _axis = _scrollView->horizontal ? 0 : 1;
    _scrollView->movement = ScrollView::Movement::Unrestricted;
    // Keeps a repeated Init from hooking the event twice.
    _scrollView->onValueChanged.Remove(*this);
    _scrollView->onValueChanged.Add(*this, [this](Vec2) { OnScroll(); });
    SetItems();
}

void InfiniteScroll::SetNewItems(std::span<SceneObject* const> newItems) {
    if (!_scrollView) return;
    SceneObject& content = _scrollView->content->object();
    content.DestroyChildrenNow();
    for (SceneObject* item : newItems) item->SetParent(content);
    if (auto* layout = content.Get<LayoutGroup>()) layout->SetEnabled(true);
    SetItems();
}

void InfiniteScroll::SetItems() {
    _items.clear();
    _recordOffset = 0;
    for (SceneObject* child : _scrollView->content->object().Children()) _items.emplace_back(child->rect());
}

// Needs two items, which OnScroll checks. The rebuild comes first so that the laid-out positions
// are measured; afterwards the layout must be off, or it would put wrapped items back.
void InfiniteScroll::DisableGridComponents() {
    UiRect& content = *_scrollView->content;
    RebuildLayoutNow(content);
    _recordOffset = std::abs(_items[1]->anchoredPosition()[_axis] - _items[0]->anchoredPosition()[_axis]);
    if (content.roles.layout) content.roles.layout->SetEnabled(false);
    if (content.roles.fitter) content.roles.fitter->SetEnabled(false);
}

void InfiniteScroll::OnScroll() {
    std::erase_if(_items, [this](const auto& item) { return !item || !item->object().IsWithin(object()); });
    if (_items.size() < 2) return;
    if (_recordOffset == 0) DisableGridComponents();
    // Items that share one position give a ring of length 0, by which WrapItem would divide.
    if (_recordOffset == 0) return;
    for (const auto& item : _items) WrapItem(*item);
}

void InfiniteScroll::WrapItem(UiRect& item) {
    const float turn = _recordOffset * static_cast<float>(_items.size());
    const float place = (rect().ScreenToLocal(item.ScreenBounds().center()) - rect().bounds().center())[_axis];
    // One unit of slack: the place has been through screen pixels and back.
    const float margin = turn / 2 + 1;
    if (place >= -margin && place <= margin + threshold) return;

    Vec2 position = item.anchoredPosition();
    // Five items 200 apart make a turn of 1000 and a margin of 501. With a threshold of 100, an
    // item at -520 moves to 480, while one at 560 stays until it passes 601.
    position[_axis] -= turn * std::round(place / turn);
    item.SetAnchoredPosition(position);

    // Siblings run from left to right, or from the top down.
    const bool movedToStart = (place > 0) == (_axis == 0);
    movedToStart ? item.object().SetAsFirstSibling() : item.object().SetAsLastSibling();
}

}  // namespace Tessarune::Common
