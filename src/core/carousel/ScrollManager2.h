#pragma once

#include "engine/ui/PagedView.h"

namespace Tessarune {

/// A cell of ScrollManager2, the child of its page.
class MyCell2 : public Component {
public:
    void Select();
    void Deselect();
    void MoveLeft();
    void MoveRight();
    void MoveCenter();

    void OnCreated() override { _initSize = rect().sizeDelta(); }

private:
    Vec2 _initSize{0, 0};
};

/// A prototype of the page strips, in no scene: at rest the current cell is wider and the others make room for it.
class ScrollManager2 : public Component {
public:
    Handle<PagedView> scroll;
    /// One for each page.
    std::vector<Handle<MyCell2>> cells;

    void OnStart() override;

private:
    void OnChangeStart();
    void OnChangeEnd(int page);

    Handle<MyCell2> _selected;
};

}  // namespace Tessarune
