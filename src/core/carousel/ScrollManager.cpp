/*
 * Animates the minimum width of the cells as the page changes: the cell of the new page grows and
 * that of the previous one shrinks. The starting cell is widened once in OnStart.
 */
#include "core/carousel/ScrollManager.h"

#include "engine/tween/Tween.h"

namespace Tessarune {
namespace {

constexpr float kWideWidth = 300;
constexpr float kNarrowWidth = 200;
constexpr float kResizeSeconds = 0.2f;

}  // namespace

void MyCell::Widen() {
    TweenMinWidth(kWideWidth);
}

void MyCell::Narrow() {
    TweenMinWidth(kNarrowWidth);
}

void MyCell::TweenMinWidth(float width) {
    // A cell may be narrowed while it is still widening, and two tweens would fight over one
    // width.
    KillTweens(*this);
    Tween::To(
        *this, [this] { return minSize().x; },
        [this](float x) {
            SetMinSize({x, minSize().y});
        },
        width, kResizeSeconds);
}

void ScrollManager::OnStart() {
    scroll->onPageChanged.Add(*this, &ScrollManager::OnPageChanged);
    cells.at(scroll->startingPage)->Widen();
}

void ScrollManager::OnPageChanged(int page) {
    const int previous = scroll->previousPage();
    cells.at(page)->Widen();
    cells.at(previous)->Narrow();

    // Of 5 pages, going from 0 to 4 is a step back although the number rises, so it logs "4 < 0".
    const bool wrappedBack = previous == 0 && page == scroll->PageCount() - 1;
    Log::Warning("{}{}{}", page, page > previous && !wrappedBack ? " > " : " < ", previous);
}

}  // namespace Tessarune
