#pragma once

#include <span>

#include "engine/ui/ScrollView.h"

namespace Tessarune::Common {

/// Makes the scroll view of its object endless: an item that has left on one side is moved round to the other.
/// The items must be evenly spaced.
class InfiniteScroll : public Component {
public:
    /// Wait for Init instead of setting up at creation.
    bool InitByUser = false;
    /// How much further an item must go on the far side before it moves, so that none flips back and forth.
    float threshold = 100;

    void Init();
    /// Destroys the content's children and takes these instead.
    virtual void SetNewItems(std::span<SceneObject* const> newItems);

    void OnCreated() override;

private:
    void SetItems();
    void DisableGridComponents();
    void OnScroll();
    void WrapItem(UiRect& item);

    Handle<ScrollView> _scrollView;
    std::vector<Handle<UiRect>> _items;
    int _axis = 0;
    /// The distance between neighbours; 0 until it is measured.
    float _recordOffset = 0;
};

}  // namespace Tessarune::Common
