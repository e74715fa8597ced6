/*
 * Adapts the button row and the grid of next pictures to the device, and empties or hides that
 * grid on request. Changes to a layout's fields are followed by InvalidateLayout so that they take
 * effect.
 */
#include "coloring/finish/FinishScreenBottomPanel.h"

#include "core/GameManager.h"
#include "engine/base/Screen.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kNegligiblePixels = 0.1f;

}  // namespace

void FinishScreenBottomPanel::OnStart() {
    if (!GameManager::Instance->config.isTablet) return;
    nextPicturesParent->Get<GridLayout>()->columns = kTabletColumns;
    InvalidateLayout();
}

void FinishScreenBottomPanel::SetBottomButtonsSizes(float /*canvasHeight*/, float offset) {
    const bool hasInsets = GetScreen().topInset + GetScreen().bottomInset > kNegligiblePixels;
    // The tighter padding is for a banner on a screen with insets; in other cases the padding
    // stays as it is.
    if (offset <= kNegligiblePixels || !hasInsets || !bottomButtonsLayout) return;
    bottomButtonsLayout->padding.top = paddingTop;
    bottomButtonsLayout->padding.bottom = paddingBottom;
    InvalidateLayout();
}

void FinishScreenBottomPanel::RemovePrevPics() {
    for (SceneObject* child : nextPicturesParent->Children()) {
        if (child->name() != "Menu") child->Destroy();
    }
}

void FinishScreenBottomPanel::DisableNextPics() {
    if (!nextPicturePanel) return;
    nextPicturePanel->SetAlpha(0);
    // Transparency alone would leave the panel catching taps.
    nextPicturePanel->blocksInput = false;
}

}  // namespace Tessarune::Coloring
