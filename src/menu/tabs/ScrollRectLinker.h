#pragma once

#include "engine/ui/ScrollView.h"

namespace Tessarune::Menu {

class CategoriesGridAdapter;

/// On the tab strip's scroll view; makes the strip and its scrollbar follow the pager. The scrollbar follows nothing
/// else, so the player can look through the tabs without the highlight leaving the page that is shown.
class ScrollRectLinker : public Component {
public:
    Handle<CategoriesGridAdapter> categoriesGridAdapter;
    Handle<Scrollbar> scrollbar;
    /// At the first menu of a run on a phone, the strip waits this long, goes to the opening position and only then
    /// begins to follow.
    float openingDelay = 2.25f;
    float openingPosition = 0.2f;

    void MirrorPos(double position);

    void OnCreated() override { _scrollRect = object().Get<ScrollView>(); }
    void OnStart() override { StartRoutine(Link()); }

private:
    Routine Link();

    Handle<ScrollView> _scrollRect;
};

}  // namespace Tessarune::Menu
