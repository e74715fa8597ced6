/*
 * Lifts the rectangle's top edge from its laid-out place by a pixel height converted to canvas
 * units.
 */
#include "coloring/ui/PaletteScrollOffset.h"

#include "core/GameManager.h"
#include "engine/base/Screen.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kTabletBannerFactor = 1.3f;

}  // namespace

void PaletteScrollOffset::OnCreated() {
    // This is the fixed base that SetOffset adds to, so repeated calls replace one another and do
    // not pile up.
    _offsetMax = rect().offsetMax();
}

void PaletteScrollOffset::OnEnabled() {
    GameManager::Instance->config.onOffsetChange.Add(*this, &PaletteScrollOffset::SetOffset);
}

void PaletteScrollOffset::OnStart() {
    SetOffset(GameManager::Instance->config.CurrentOffset());
}

void PaletteScrollOffset::OnDisabled() {
    if (GameManager::Instance) GameManager::Instance->config.onOffsetChange.Remove(*this);
}

void PaletteScrollOffset::SetOffset(float offset) {
    const float banner = GameManager::Instance->config.isTablet ? offset * kTabletBannerFactor : offset;
    // On a tablet, an offset of 100 px, an inset of 20 px and a scale factor of 2 give (130 + 20)
    // / 2 = 75 units.
    rect().SetOffsetMax(_offsetMax + Vec2(0, (banner + GetScreen().bottomInset) / canvas->scaleFactor()));
}

}  // namespace Tessarune::Coloring
