#pragma once

#include <array>

#include "engine/base/Changes.h"
#include "engine/scene/SceneObject.h"

/// Automatic layout. It runs once a frame, before drawing, whenever anything in the UI changed: all widths from the
/// top of the tree down, then all heights. Axis 0 is x. After changing a public setting of a layout component in a
/// running scene, call InvalidateLayout.
namespace Tessarune {

/// Tells a layout what its object wants, in place of what its content asks for. A negative size has no say.
class LayoutElement : public Component {
public:
    /// The layout leaves this object where it is and gives it no room.
    bool ignoresLayout = false;
    /// Its weight in sharing the room left over along a linear layout.
    float flexible = 0;

    Vec2 minSize() const { return _minSize; }
    void SetMinSize(Vec2 size) { Changes::Assign(Changes::ui, _minSize, size); }
    Vec2 preferredSize() const { return _preferredSize; }
    void SetPreferredSize(Vec2 size) { Changes::Assign(Changes::ui, _preferredSize, size); }

    void OnAttached() override { rect().roles.element = this; }

private:
    Vec2 _minSize{0, 0};
    Vec2 _preferredSize{-1, -1};
};

/// Places its active children, and sets their anchors and sizes.
class LayoutGroup : public Component {
public:
    Insets padding;
    /// Where the children go when they do not fill the room: one of the Anchor points.
    Vec2 alignment = Anchor::kCenter;

    virtual float ContentSize(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

    void OnAttached() override { rect().roles.layout = this; }

protected:
    std::vector<UiRect*> Items() const;
    /// `start` counts from the left or the top edge.
    static void PlaceItem(UiRect& item, int axis, float start, float size);
    float LeadingPadding(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float LeadingShare(int axis) const { return axis == 0 ? alignment.x : 1 - alignment.y; }
};

enum class Axis { Horizontal, Vertical };

/// A row from left to right or a column from top to bottom. Each child gets its preferred size; in a row that is too
/// short, labels give way.
class LinearLayout : public LayoutGroup {
public:
    explicit LinearLayout(Axis direction, float gap = 0) : spacing(gap), _mainAxis(static_cast<int>(direction)) {}

    float spacing;
    /// Children span the whole width of a column or height of a row.
    bool stretchesAcross = false;
    /// The room along the line is shared equally, whatever the children prefer.
    bool sharesEqually = false;

    float ContentSize(int axis) const override;
    void Arrange(int axis) override;

private:
    std::vector<float> SizesAlong(const std::vector<UiRect*>& items, float room) const;

    int _mainAxis;
};

/// Equal cells in rows, from the top.
class GridLayout : public LayoutGroup {
public:
    int columns = 2;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};

    GridLayout() { alignment = Anchor::kTop; }

    /// Sets the columns, and square cells that fill this width.
    void FitColumns(int count, float width);

    float ContentSize(int axis) const override;
    void Arrange(int axis) override;
};

/// Gives its object the size that its content prefers.
class SizeFitter : public Component {
public:
    SizeFitter(bool fitsWidth, bool fitsHeight) : fits{fitsWidth, fitsHeight} {}

    std::array<bool, 2> fits;

    void OnAttached() override { rect().roles.fitter = this; }
};

/// What its layout element says, else what its layout group or label asks for, else its present size; and never less
/// than the element's minimum.
float PreferredSize(UiRect& rect, int axis);

/// Lays out a subtree at once, for code that must measure it before the frame's layout step.
void RebuildLayoutNow(UiRect& rect);

inline void InvalidateLayout() {
    ++Changes::ui;
}

}  // namespace Tessarune
