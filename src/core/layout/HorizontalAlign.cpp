#include "core/layout/HorizontalAlign.h"

namespace Tessarune::Common {

Routine HorizontalAlign::FixWidthNextFrame() {
    // The start hook comes before this frame's layout.
    co_await EndOfFrame();
    co_await NextFrame();
    LayoutElement& element = *rect().roles.element;
    element.SetPreferredSize({rect().width(), element.preferredSize().y});
    rect().roles.fitter->SetEnabled(false);
    element.SetEnabled(true);
    parent->SetEnabled(true);
    InvalidateLayout();
}

}  // namespace Tessarune::Common
