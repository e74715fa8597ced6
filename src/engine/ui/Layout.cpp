/*
 * Works out what each rectangle wants and then places it, one axis at a time. Wishes are gathered
 * upwards: PreferredSize asks a nested group for its ContentSize, which asks its own items in
 * turn. Places are given downwards by ArrangeTree, which relies on a parent having its final size
 * before its children are arranged. Widths must be done before heights, because the height of
 * wrapped text depends on its width.
 */
#include "engine/ui/Layout.h"

#include <numeric>

#include "engine/ui/Graphic.h"

namespace Tessarune {
namespace {

const LayoutElement* ElementOf(const UiRect& rect) {
    return rect.roles.element && rect.roles.element->IsEnabled() ? rect.roles.element.get() : nullptr;
}

LayoutGroup* GroupOf(const UiRect& rect) {
    return rect.roles.layout && rect.roles.layout->IsEnabled() ? rect.roles.layout.get() : nullptr;
}

/// Only text can give way: it wraps or is set smaller.
bool CanShrink(const UiRect& rect) {
    return rect.roles.graphic && rect.roles.graphic->PreferredSize(0).has_value();
}

float NaturalSize(UiRect& rect, int axis) {
    if (const LayoutGroup* group = GroupOf(rect)) return group->ContentSize(axis);
    if (rect.roles.graphic) {
        if (const auto size = rect.roles.graphic->PreferredSize(axis)) return *size;
    }
    // One that merely fills its parent has no size of its own. Nor has one whose element gives it a minimum, or it
    // could never shrink again when that falls.
    const LayoutElement* element = ElementOf(rect);
    const bool isStretched = rect.anchorMin()[axis] != rect.anchorMax()[axis];
    return isStretched || (element && element->minSize()[axis] > 0) ? 0 : rect.sizeDelta()[axis];
}

// The order matters: the fitter sets the size that the group then divides, and the group sets the
// sizes that the children start from. The descent ends at an inactive child or at an object
// without a UiRect.
void ArrangeTree(SceneObject& object, int axis) {
    UiRect* rect = object.FindRect();
    if (!rect) return;
    const Handle<SizeFitter>& fitter = rect->roles.fitter;
    if (fitter && fitter->IsEnabled() && fitter->fits[axis]) rect->SetSizeAlong(axis, PreferredSize(*rect, axis));
    if (LayoutGroup* group = GroupOf(*rect)) group->Arrange(axis);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) ArrangeTree(object.Child(i), axis);
    }
}

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

float GapsBetween(std::size_t count, float spacing) {
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

}  // namespace

float PreferredSize(UiRect& rect, int axis) {
    const LayoutElement* element = ElementOf(rect);
    if (!element) return NaturalSize(rect, axis);
    const float preferred = element->preferredSize()[axis];
    // Zero counts as a stated preference; only a negative one falls back to the content. With a
    // preference of -1, content of 80 and a minimum of 100, the result is 100.
    return std::max(preferred >= 0 ? preferred : NaturalSize(rect, axis), element->minSize()[axis]);
}

void RebuildLayoutNow(UiRect& rect) {
    ArrangeTree(rect.object(), 0);
    ArrangeTree(rect.object(), 1);
}

std::vector<UiRect*> LayoutGroup::Items() const {
    std::vector<UiRect*> items;
    for (int i = 0; i < object().ChildCount(); ++i) {
        SceneObject& child = object().Child(i);
        const LayoutElement* element = ElementOf(child.rect());
        if (child.IsActive() && !(element && element->ignoresLayout)) items.push_back(&child.rect());
    }
    return items;
}

// Only the given axis is changed. The other components are read and written back, so the height
// pass keeps what the width pass set.
void LayoutGroup::PlaceItem(UiRect& item, int axis, float start, float size) {
    Vec2 anchorMin = item.anchorMin();
    Vec2 anchorMax = item.anchorMax();
    Vec2 sizeDelta = item.sizeDelta();
    Vec2 position = item.anchoredPosition();
    anchorMin[axis] = anchorMax[axis] = Anchor::kTopLeft[axis];
    sizeDelta[axis] = size;
    // The position is that of the pivot, and y grows upwards while `start` counts down from the
    // top. For start 10, size 40 and a centred pivot, x becomes 30 and y becomes -30.
    position[axis] = axis == 0 ? start + size * item.pivot().x : -start - size * (1 - item.pivot().y);
    item.SetAnchors(anchorMin, anchorMax).SetSizeDelta(sizeDelta).SetAnchoredPosition(position);
}

float LinearLayout::ContentSize(int axis) const {
    const std::vector<UiRect*> items = Items();
    float sum = 0;
    float largest = 0;
    for (UiRect* item : items) {
        const float size = PreferredSize(*item, axis);
        sum += size;
        largest = std::max(largest, size);
    }
    if (axis != _mainAxis) return largest + padding.total()[axis];
    // Equal shares must each hold the largest child, so children of 30, 50 and 40 ask for 150, not
    // 120.
    if (sharesEqually) sum = largest * static_cast<float>(items.size());
    return sum + GapsBetween(items.size(), spacing) + padding.total()[axis];
}

// Starts from the wished sizes and spreads the difference from the room by weight. With room 300,
// two items of 100 and flexible weights 1 and 3, the spare 100 makes them 125 and 175.
std::vector<float> LinearLayout::SizesAlong(const std::vector<UiRect*>& items, float room) const {
    if (sharesEqually) return std::vector<float>(items.size(), room / static_cast<float>(items.size()));
    std::vector<float> sizes;
    std::vector<float> weights;
    for (UiRect* item : items) {
        const LayoutElement* element = ElementOf(*item);
        weights.push_back(element ? element->flexible : 0);
        // A flexible item takes what is left; its last size must not count as a wish.
        const bool hasOnlyItsLastSize =
            weights.back() > 0 && element->preferredSize()[_mainAxis] < 0 && !GroupOf(*item) && !CanShrink(*item);
        sizes.push_back(hasOnlyItsLastSize ? element->minSize()[_mainAxis] : PreferredSize(*item, _mainAxis));
    }

    const float spare = room - Sum(sizes);
    // When room is short, the weights are replaced by the sizes of the items that can give way, so
    // each loses in proportion. Labels of 200 and 100 in a room of 240 become 160 and 80. In a
    // column all weights become 0, so heights stay and may exceed the room.
    if (spare < 0) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool givesWay = CanShrink(*items[i]) || (weights[i] > 0 && GroupOf(*items[i]));
            weights[i] = _mainAxis == 0 && givesWay ? sizes[i] : 0;
        }
    }
    const float totalWeight = Sum(weights);
    // A total weight of 0 would mean dividing by zero; the sizes then stay as wished, and Arrange
    // deals with the spare room.
    for (std::size_t i = 0; i < items.size() && totalWeight > 0; ++i) {
        sizes[i] = std::max(sizes[i] + spare * weights[i] / totalWeight, 0.0f);
    }
    return sizes;
}

void LinearLayout::Arrange(int axis) {
    const std::vector<UiRect*> items = Items();
    float room = rect().size()[axis] - padding.total()[axis];
    if (axis != _mainAxis) {
        for (UiRect* item : items) {
            float size = stretchesAcross ? room : PreferredSize(*item, axis);
            // Narrowing text here, in the width pass, lets the later height pass ask for its
            // height at the width that it really has.
            if (axis == 0 && CanShrink(*item)) size = std::min(size, room);
            PlaceItem(*item, axis, LeadingPadding(axis) + (room - size) * LeadingShare(axis), size);
        }
        return;
    }

    room -= GapsBetween(items.size(), spacing);
    const std::vector<float> sizes = SizesAlong(items, room);
    // Room that no item took is split by the alignment: with 60 left over and a centred alignment,
    // the first item starts 30 further in.
    float start = LeadingPadding(axis) + (room - Sum(sizes)) * LeadingShare(axis);
    for (std::size_t i = 0; i < items.size(); ++i) {
        PlaceItem(*items[i], axis, start, sizes[i]);
        start += sizes[i] + spacing;
    }
}

void GridLayout::FitColumns(int count, float width) {
    columns = count;
    // For 3 columns in a width of 320, with 20 of padding in all and gaps of 6, a cell is (320 -
    // 20 - 12) / 3 = 96 on both sides.
    cellSize = Vec2((width - padding.total().x - GapsBetween(count, spacing.x)) / static_cast<float>(count));
    InvalidateLayout();
}

float GridLayout::ContentSize(int axis) const {
    // Rows are rounded up, so 7 items in 3 columns take 3 rows. The width counts all columns even
    // when there are fewer items. The column count must not be 0, as it divides here and in
    // Arrange.
    const std::size_t count = axis == 0 ? columns : (Items().size() + columns - 1) / columns;
    return static_cast<float>(count) * cellSize[axis] + GapsBetween(count, spacing[axis]) + padding.total()[axis];
}

void GridLayout::Arrange(int axis) {
    const float start = LeadingPadding(axis) + (rect().size()[axis] - ContentSize(axis)) * LeadingShare(axis);
    int index = 0;
    for (UiRect* item : Items()) {
        // Items fill row by row: with 3 columns, index 7 stands in column 1 of row 2, both counted
        // from 0.
        const int place = axis == 0 ? index % columns : index / columns;
        PlaceItem(*item, axis, start + static_cast<float>(place) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    }
}

}  // namespace Tessarune
