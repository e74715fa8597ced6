#pragma once

#include "core/carousel/ScrollSnapBase.h"

namespace Tessarune::Common {

class InfiniteScroll;

/// A carousel whose pages lie side by side, each as large as the carousel. Its content should fill it, and is
/// stretched to the right to hold the pages.
class HorizontalScrollSnap : public ScrollSnapBase, public PressHandler, public WheelHandler {
public:
    Handle<InfiniteScroll> infiniteScroll;

    /// A finger went down on the carousel or up from it. A turn of the wheel counts as both.
    Event<> OnTuchScroll;
    Event<> OnReleaseScroll;

    void AddChild(SceneObject& page, bool keepWorldPosition = false);
    /// The page is left inactive under the scene's root, for the caller to use or destroy. Null for a bad index.
    SceneObject* RemoveChild(int index, bool keepWorldPosition = false);
    std::vector<SceneObject*> RemoveAllChildren(bool keepWorldPosition = false);
    /// After a page was removed by other means.
    void UpdateAfterPromoPageRemoved() { UpdateLayout(); }
    /// Lays the pages out afresh and stands on the current one.
    void UpdateLayout();
    /// Once all pages are there.
    void InitInfiniteScroll();

    void SetTimeBetweenPagesSwiping(float seconds) { _timeBetweenPagesSwiping = seconds; }
    void StartAutoScrollingPages();

    void OnEnabled() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnEndDrag(const Pointer& pointer) override;
    void OnPointerDown(const Pointer&) override { OnTuchScroll(); }
    void OnPointerUp(const Pointer&) override { OnReleaseScroll(); }
    bool OnWheel(Vec2 notches) override;

private:
    Routine AutoScrollPages();
    void DistributePages();
    void SetScrollContainerPosition();
    void Glide();
    void Swipe(float distance);

    float _timeBetweenPagesSwiping = 1;
    RoutineHandle _autoScrolling;
    Vec2 _laidOutSize{0, 0};
    float _wheelTurn = 0;
};

}  // namespace Tessarune::Common
