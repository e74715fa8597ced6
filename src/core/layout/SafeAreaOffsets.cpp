/*
 * Shifts rectangles or their edges by the screen's insets, converted to canvas units either by the
 * canvas's scale factor or by its height against the screen's. The OnStart methods add to the
 * current geometry, while SetTopOffset sets its edge outright and can be repeated.
 */
#include "core/layout/SafeAreaOffsets.h"

#include "core/GameManager.h"
#include "engine/base/Screen.h"

namespace Tessarune {
namespace {

float ToCanvasUnits(float pixels, const UiRect& canvas) {
    return pixels * canvas.height() / GetScreen().size().y;
}

}  // namespace

void Common::SimpleNotchOffset::OnStart() {
    const Screen& screen = GetScreen();
    UiRect& area = rect();
    if (bottom) {
        const float covered = screen.bottomInset + GameManager::Instance->config.CurrentOffset();
        area.SetOffsetMin(area.offsetMin() + Vec2(0, ToCanvasUnits(covered, *canvas)));
        return;
    }
    const float notch = ToCanvasUnits((screen.topInset + screen.bottomInset) / 2, *canvas) * offsetCoefficient;
    if (area.pivot().y == Anchor::kCenter.y) {
        // Lowering the centre by half and shrinking by the whole keeps the bottom edge in place:
        // for a notch of 40 the centre drops 20 and the top edge 40.
        area.SetAnchoredY(area.anchoredPosition().y - notch / 2).SetHeight(area.height() - notch);
    } else if (area.pivot().y == Anchor::kTop.y) {
        area.SetAnchoredY(area.anchoredPosition().y - notch);
    }
}

void Coloring::ToolsRectOffset::OnStart() {
    rect().SetAnchoredY(rect().anchoredPosition().y - GetScreen().topInset / canvas->scaleFactor());
}

void FinishFrontGroup::SetTopOffset() {
    rect().SetOffsetMax({0, -GetScreen().topInset / canvas->scaleFactor()});
}

void BottomSafeArea::OnStart() {
    rect().SetOffsetMax(rect().offsetMax() + Vec2(0, ToCanvasUnits(GetScreen().bottomInset, *canvas)));
}

}  // namespace Tessarune
