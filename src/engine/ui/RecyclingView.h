#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "engine/ui/RecyclingGeometry.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ViewsHolder.h"

namespace Tessarune {

/// Shows any number of equal items in the scroll view on its object, with objects only for those in view: a frame
/// costs the same for five thousand items as for fifty. Derive from ListAdapter or GridAdapter, not from this.
///
/// A change of the items shows late in the frame, or at the next change of position if that comes first. A list that
/// is filled and then positioned therefore binds only the items that will be seen.
class RecyclingView : public Component {
public:
    /// Raised with the normalized position whenever that changes.
    Event<double> onScrollPositionChanged;

    /// Finds the scroll view. Runs at the start, unless it was called earlier.
    void Init();

    int GetItemsCount() const { return _itemCount; }
    /// Every item in view is bound again. The content keeps its distance from the start, or else from the end.
    void ResetItems(int count, bool endEdgeStationary = false, bool keepVelocity = false);
    void Refresh(bool endEdgeStationary = false, bool keepVelocity = false);
    /// Call after changing the parameters.
    void ScheduleForceRebuildLayout() { _needsLayout = true; }

    double GetContentSize() const { return Measure().ContentLength(); }

    /// Sideways 0 is the left end; upright 1 is the top. See RecyclingGeometry::ProgressAt for a pull past an end.
    double GetNormalizedPosition() const;
    void SetNormalizedPosition(double position);

    /// Brings a point of the item (its pivot, 0 to 1) to a point of the viewport, as far as the ends allow.
    void ScrollTo(int index, float viewportOffset = 0, float itemPivot = 0);
    /// A drag interrupts it.
    void SmoothScrollTo(int index, float seconds, float viewportOffset = 0, float itemPivot = 0);
    bool IsSmoothScrolling() const { return _smoothScroll.IsActive(); }

    int VisibleItemsCount() const { return static_cast<int>(_visible.size()); }
    ScrollView& scrollView() const { return *_scroll; }
    /// How many rows have left the viewport, with their fraction.
    double RowsScrolled() const;

    void OnStart() override { Init(); }
    void OnLateUpdate() override;
    void OnDestroyed() override;

protected:
    /// The place of an item across the scrolling direction, from the left or the top.
    struct Lane {
        float start;
        float breadth;
    };

    virtual RecyclingGeometry Measure() const = 0;
    virtual Lane LaneOf(int index) const = 0;
    /// Items this far outside the viewport count as in view.
    virtual double ViewMargin() const = 0;

    virtual std::unique_ptr<ViewsHolder> MakeHolder(int index) = 0;
    virtual void BindHolder(ViewsHolder& holder) = 0;
    virtual void ReleaseHolder(ViewsHolder& holder) = 0;
    virtual void DropHolder(ViewsHolder& holder) = 0;

    /// 0 for a sideways view, 1 for an upright one.
    int axis() const { return _scroll->horizontal ? 0 : 1; }
    SceneObject& content() const { return _scroll->content->object(); }
    ViewsHolder* VisibleHolderAt(int place) const;
    ViewsHolder* VisibleHolderOf(int index) const;

private:
    double Offset() const;
    void SetOffset(double offset);
    void JumpTo(double offset);
    double OffsetOf(int index, float viewportOffset, float itemPivot) const;

    void Sync();
    void UpdateLayout();
    void Recycle(RecyclingGeometry::Range keep);
    void Show(int index);
    void Place(ViewsHolder& holder) const;

    Handle<ScrollView> _scroll;
    int _itemCount = 0;
    RecyclingGeometry _geometry;
    Vec2 _viewportSize{0, 0};
    bool _needsLayout = true;
    std::optional<double> _reportedPosition;
    Tween _smoothScroll;

    std::vector<std::unique_ptr<ViewsHolder>> _holders;
    /// In the order of their items.
    std::vector<ViewsHolder*> _visible;
    std::vector<ViewsHolder*> _spare;
};

}  // namespace Tessarune
