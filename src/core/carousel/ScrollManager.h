#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/PagedView.h"

namespace Tessarune {

/// A cell of ScrollManager. A layout in its page gives it the width that its layout element asks for.
class MyCell : public LayoutElement {
public:
    void Widen();
    void Narrow();

private:
    void TweenMinWidth(float width);
};

/// A prototype of the page strips, in no scene: the cell of the current page is wider than the others.
class ScrollManager : public Component {
public:
    Handle<PagedView> scroll;
    /// One for each page.
    std::vector<Handle<MyCell>> cells;

    void OnStart() override;

private:
    void OnPageChanged(int page);
};

}  // namespace Tessarune
