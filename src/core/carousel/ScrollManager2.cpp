/*
 * Animates the cells at both ends of a page change. When a change starts, the selected cell
 * shrinks and all cells return to the centre; when it ends, the new cell grows and the others move
 * aside by half of that growth.
 */
#include "core/carousel/ScrollManager2.h"

#include "engine/tween/Motion.h"

namespace Tessarune {
namespace {

constexpr float kSeconds = 0.4f;
constexpr float kCenterX = 100;
constexpr float kGrowth = 100;

}  // namespace

void MyCell2::Select() {
    // Counted from the size at creation, so repeated selections do not add up.
    TweenSizeDelta(rect(), _initSize + Vec2(kGrowth, 0), kSeconds);
}

void MyCell2::Deselect() {
    TweenSizeDelta(rect(), _initSize, kSeconds);
}

void MyCell2::MoveLeft() {
    TweenLocalX(object(), kCenterX - kGrowth / 2, kSeconds);
}

void MyCell2::MoveRight() {
    TweenLocalX(object(), kCenterX + kGrowth / 2, kSeconds);
}

void MyCell2::MoveCenter() {
    TweenLocalX(object(), kCenterX, kSeconds);
}

void ScrollManager2::OnStart() {
    scroll->onChangeStart.Add(*this, &ScrollManager2::OnChangeStart);
    scroll->onChangeEnd.Add(*this, &ScrollManager2::OnChangeEnd);
}

void ScrollManager2::OnChangeStart() {
    // Nothing is selected until the first change has ended.
    if (_selected) _selected->Deselect();
    for (const auto& cell : cells) cell->MoveCenter();
}

void ScrollManager2::OnChangeEnd(int page) {
    const auto holderX = [](const Handle<MyCell2>& cell) { return cell->object().parent()->localPosition().x; };
    _selected = cells.at(page);
    for (const auto& cell : cells) {
        // Sides are told by the x of the cells' parents, since the cells' own x is what these
        // moves change.
        if (holderX(cell) < holderX(_selected)) cell->MoveLeft();
        if (holderX(cell) > holderX(_selected)) cell->MoveRight();
    }
    _selected->Select();
}

}  // namespace Tessarune
