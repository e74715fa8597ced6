#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

namespace Tessarune {

/// Pages side by side, the current one in the middle of the view. Dragging, flicking and the wheel move them, and they
/// always glide to rest on a page. Pages that all fit in the view, outside a ring, stand still as one row in its
/// middle, and only which one is current changes. It takes only sideways drags. Add a Mask to cut the neighbours off.
class PagedView : public Component, public PressHandler, public DragHandler, public WheelHandler {
public:
    enum class Ends {
        /// There is nothing after the last page or before the first.
        Stop,
        /// A step beyond either end glides to the other one.
        Rewind,
        /// The pages form a ring.
        Loop,
    };

    /// Its children are the pages; the view sets their places and sizes.
    Handle<UiRect> content;
    /// Optional. Of the toggles among its children, that of the current page is on.
    Handle<SceneObject> pagination;
    Ends ends = Ends::Stop;
    int startingPage = 0;
    /// Between two pages.
    float spacing = 0;
    float glideSeconds = 0.35f;
    /// While false, only a sideways wheel turns pages, and an upright one is left to a list around the view.
    bool takesUprightWheel = false;

    /// Once for each change, however many pages it passes.
    Event<> onChangeStart;
    /// As soon as another page is current: the nearest during a drag, the target of a glide.
    Event<int> onPageChanged;
    /// At rest again, on the same page or another.
    Event<int> onChangeEnd;
    /// Whenever the pages move: x is 0 on the first page and 1 on the last.
    Event<Vec2> onValueChanged;
    /// For a press that no page takes, and around a turn of the wheel.
    Event<> onPointerDown;
    Event<> onPointerUp;
    Event<> onBeginDrag;
    Event<> onEndDrag;

    int PageCount() const { return content->object().ChildCount(); }
    int currentPage() const { return _currentPage; }
    int previousPage() const { return _previousPage; }
    bool IsChanging() const { return _isChanging; }

    /// Until this is called, pages are as large as the view.
    void SetPageSize(Vec2 size);
    /// The object becomes the last page.
    void AddPage(SceneObject& page);
    /// Destroys the page. The current page stays in view if it is another one.
    void RemovePage(int index);

    /// In a ring, by the shorter way. An index without a page is ignored.
    void GoToScreen(int page);
    /// As GoToScreen, without the glide.
    void JumpToScreen(int page);
    void NextScreen() { Step(1); }
    void PreviousScreen() { Step(-1); }

    void OnAttached() override { rect().catchesInput = true; }
    void OnCreated() override;
    void OnLateUpdate() override { PlacePages(); }

    void OnPointerDown(const Pointer&) override { onPointerDown(); }
    void OnPointerUp(const Pointer&) override { onPointerUp(); }
    bool WantsDrag(Vec2 move) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override;

private:
    // A place is counted in pages. In a ring it runs on beyond the ends, so that a glide knows its way.

    bool IsRing() const { return ends == Ends::Loop && PageCount() > 1; }
    Vec2 PageSize() const { return _pageSize.value_or(rect().size()); }
    bool AllPagesFit() const;
    float PlaceUnder(Vec2 screenPoint) const;
    int NearestPlaceOf(int page) const;
    int Reachable(int place) const;
    void Step(int direction);
    void StartChange();
    void Aim(int place);
    void GlideTo(int place);
    void Settle();
    void MoveTo(float place);
    void PlacePages();
    void UpdateBullets();

    std::optional<Vec2> _pageSize;
    float _place = 0;
    int _targetPlace = 0;
    int _currentPage = 0;
    int _previousPage = 0;
    bool _isChanging = false;

    struct Drag {
        int startPlace;
        /// What the place would be with the finger in the middle of the view.
        float origin;
        /// Pages a second.
        float speed = 0;
        double lastMoveTime = 0;
    };
    std::optional<Drag> _drag;
    float _wheelTurn = 0;
};

}  // namespace Tessarune
